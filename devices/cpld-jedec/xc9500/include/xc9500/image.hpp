#pragma once
// The device image of an XC9500 (one byte per device address) and its fuse map in JEDEC
// order (fuse n = the n-th bit of the image that is a fuse, by ascending address and,
// within a byte, from bit 0). Bits that are not fuses, and the protect bits, always
// hold 1 in the image.

#include <array>
#include <cstdint>
#include <span>

#include "xc9500/types.hpp"

namespace xc9500 {

inline constexpr std::uint32_t kGroupBytes = 16;
inline constexpr std::uint32_t kBufferBytes = 65536;  // each of the two buffers

// The class (0-3) of 16-byte group g of an image with `blocks` blocks.
int group_class(std::uint32_t group, int blocks);
// The fixed-bit mask of a class: a 1 bit is not a fuse.
const std::array<std::uint8_t, 16>& fixed_mask(int group_class);

// Packed fuse bytes of a fuse count: (count + 7) / 8; display lines of 64 fuses.
constexpr std::uint32_t fuse_bytes(std::uint32_t fuse_count) { return (fuse_count + 7) / 8; }
constexpr std::uint32_t fuse_lines(std::uint32_t fuse_count) { return (fuse_bytes(fuse_count) + 7) / 8; }

// The fixed bits and then the protect bits of the class ORed into an image of `size` bytes.
void set_fixed_fuses(std::span<std::uint8_t> image, std::uint32_t size, DeviceClass device_class);
// Image to fuse map (fuses[0 .. fuse_bytes)), and back (only the fuse bits of the image change).
void pack_fuses(std::span<const std::uint8_t> image, std::uint32_t size, DeviceClass device_class,
                std::span<std::uint8_t> fuses);
void unpack_fuses(std::span<const std::uint8_t> fuses, std::uint32_t size, DeviceClass device_class,
                  std::span<std::uint8_t> image);
// The number of fuses of an image of `size` bytes (the type's fuse count).
std::uint32_t count_fuses(std::uint32_t size, DeviceClass device_class);
// The JEDEC fuse checksum of the packed map: its fuse_bytes bytes summed, 16 bits.
std::uint16_t fuse_map_checksum(std::span<const std::uint8_t> fuses, std::uint32_t fuse_count);

}  // namespace xc9500
