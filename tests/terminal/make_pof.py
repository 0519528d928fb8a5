#!/usr/bin/python3
"""Writes a POF file of random fuse data, CRC-16/X.25 (crcmod's "x-25") at its end.

    make_pof.py DEVICE OUTPUT [SEED]

MAX 7000E devices: the 64-byte header, the fuse bytes (the last one masked), the
terminator. Code entries at or above their limit are set to all ones, as a read gives
them back (the parts never program them).

MAX 7000 devices (EPM7032, EPM7128LC84, ...): the 46-byte header of epm7032-cpld or
epm7000-cpld, one tag-17 packet of the type's fuse bits, the terminator; the encoded
fields (from bit 7232 x chains, `width` bits each) above the last row are all ones."""
import random
import struct
import sys

import crcmod.predefined

# device: name length, tag-17 length, bit count, fuse bytes, last-byte mask, code runs
# (first bit, entries, stride, width, limit).
DEVICES = {
    "EPM7128ELC84": (15, 7485, 59777, 7473, 0x01, [(58112, 288, 5, 4, 13), (59552, 6, 5, 4, 13)]),
    "EPM7128SLC84": (15, 7485, 59777, 7838, 0x7F, []),
    "EPM7160ELC84": (15, 7485, 59777, 9332, 0x1F, [(72640, 360, 5, 4, 15), (74440, 6, 5, 4, 15)]),
    "EPM7256ERC208": (15, 7485, 59777, 15025, 0x7F, [(116224, 576, 6, 5, 24), (119680, 6, 6, 5, 24)]),
}


# device: name area (8 with a tag-3 packet, or 14), fuse bits, chains, field width, rows
# of an encoded block.
WHOLE_IMAGE = {
    "EPM7032": (8, 14672, 2, 1, 0),
    "EPM7032V": (8, 14672, 2, 1, 0),
    "EPM7128LC84": (14, 59136, 8, 4, 13),
    "EPM7128QC100": (14, 59168, 8, 4, 13),
    "EPM7064LC68": (14, 29456, 4, 3, 8),
    "EPM7064LC84": (14, 29488, 4, 3, 8),
    "EPM7096LC68": (14, 44352, 6, 4, 10),
    "EPM7096LC84": (14, 44376, 6, 4, 10),
}


def whole_image(device, seed):
    area, bits, chains, width, rows = WHOLE_IMAGE[device]
    rng = random.Random(seed)
    fuse = bytearray(rng.getrandbits(8) for _ in range((bits + 7) // 8))
    if bits % 8:
        fuse[-1] &= (1 << (bits % 8)) - 1
    if rows:
        first = 7232 * chains
        for f in range(36 * chains):
            at = first + width * f
            value = 0
            for i in range(width):
                value = value << 1 | (fuse[(at + i) // 8] >> ((at + i) % 8) & 1)
            if value >= rows:
                for i in range(width):
                    fuse[(at + i) // 8] |= 1 << ((at + i) % 8)
    h = b"POF\0" + bytes([0, 0, 1, 0]) + struct.pack("<I", 6) + struct.pack("<HI", 1, 0)
    h += struct.pack("<HI", 2, area) + device.encode()[:area].ljust(area, b"\0")
    if area == 8:
        h += struct.pack("<HI", 3, 0)
    h += struct.pack("<HIH", 5, 2, 0)
    assert len(h) == 46
    h += struct.pack("<HIIHIH", 17, (bits - 1) // 8 + 13, 0, 0, bits, 1)
    return h + bytes(fuse) + bytes([8, 0, 2, 0, 0, 0])


def header(name, name_length, data_length, bits):
    h = b"POF\0" + bytes([0, 0, 1, 0]) + struct.pack("<I", 6)
    h += struct.pack("<HI", 1, 0)
    h += struct.pack("<HI", 2, name_length) + name.encode().ljust(14, b"\0")
    h += struct.pack("<HIH", 5, 2, 0)
    h += struct.pack("<HIIHIH", 17, data_length, 0, 0, bits, 1)
    assert len(h) == 64
    return h


def settle(fuse, runs):
    def bit(b):
        return fuse[b // 8] >> (b % 8) & 1

    def put(b, v):
        fuse[b // 8] = fuse[b // 8] | (1 << (b % 8)) if v else fuse[b // 8] & ~(1 << (b % 8))

    for first, entries, stride, width, limit in runs:
        for e in range(entries):
            at = first + stride * e
            code = 0
            for i in range(width):
                code = code << 1 | bit(at + i)
            if code >= limit:
                for i in range(width):
                    put(at + i, 1)


def main():
    device, output = sys.argv[1], sys.argv[2]
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    if device in WHOLE_IMAGE:
        image = whole_image(device, seed)
        crc = crcmod.predefined.mkCrcFun("x-25")(image)
        with open(output, "wb") as f:
            f.write(image + struct.pack("<H", crc))
        return
    name_length, data_length, bits, size, mask, runs = DEVICES[device]
    rng = random.Random(seed)
    fuse = bytearray(rng.getrandbits(8) for _ in range(size))
    fuse[-1] &= mask
    settle(fuse, runs)
    image = header(device, name_length, data_length, bits) + bytes(fuse) + bytes([8, 0, 2, 0, 0, 0])
    crc = crcmod.predefined.mkCrcFun("x-25")(image)
    with open(output, "wb") as f:
        f.write(image + struct.pack("<H", crc))


if __name__ == "__main__":
    main()
