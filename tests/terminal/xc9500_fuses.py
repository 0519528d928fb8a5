# A random XC9500 device image with its fixed and protect bits set, packed into JEDEC
# fuse order and written in jedutil's binary form.
#   xc9500_fuses.py BLOCKS IMAGE-BYTES SEED OUT.bin
import random, sys

blocks, size, seed, out = int(sys.argv[1]), int(sys.argv[2], 0), int(sys.argv[3]), sys.argv[4]
masks = [
    [0xFF] * 16,
    [0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF, 0xFF],
    [0xC0] * 5 + [0xFF] * 11,
    [0, 0x80, 0x80, 0x80, 0x80, 0xFF, 0xFF, 0xFF] * 2,
]

def group_class(g):
    b = g % 512
    if b < 144:
        return 1 if b % 2 == 0 else 2
    if b < 256:
        return 0
    k = b - 256
    return 3 if k < 16 * blocks and k % 16 < 9 else 0

random.seed(seed)
image = bytearray(random.getrandbits(8) for _ in range(size))
for g in range(size // 16):
    for i in range(16):
        image[16 * g + i] |= masks[group_class(g)][i]
protect = [0x60, 0x80] + [a + 0x2000 * j for j in range(blocks) for a in (0x163, 0x883, 0x880)]
for a in protect:
    image[a] |= 0x40
fuses = []
for g in range(size // 16):
    for i in range(16):
        for m in range(8):
            if not masks[group_class(g)][i] >> m & 1:
                fuses.append(image[16 * g + i] >> m & 1)
n = len(fuses)
data = bytearray(n.to_bytes(4, "big")) + bytearray((n + 7) // 8)
for f, bit in enumerate(fuses):
    if bit:
        data[4 + f // 8] |= 1 << (f % 8)
open(out, "wb").write(data)
