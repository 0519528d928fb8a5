#include "xc9500/image.hpp"

#include <algorithm>

namespace xc9500 {

namespace {

constexpr std::array<std::array<std::uint8_t, 16>, 4> kMasks{{
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xFF, 0xFF, 0xFF},
    {0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x00, 0x80, 0x80, 0x80, 0x80, 0xFF, 0xFF, 0xFF, 0x00, 0x80, 0x80, 0x80, 0x80, 0xFF, 0xFF, 0xFF},
}};

// Calls visit(image byte, bit, fuse number) for every fuse bit of the image in JEDEC order.
template <class Visit>
void each_fuse(std::uint32_t size, int blocks, Visit visit) {
  std::uint32_t f = 0;
  for (std::uint32_t g = 0; g < size / kGroupBytes; ++g) {
    const std::array<std::uint8_t, 16>& mask = kMasks[std::size_t(group_class(g, blocks))];
    for (std::uint32_t i = 0; i < kGroupBytes; ++i) {
      if (mask[i] == 0xFF) continue;
      for (int m = 0; m < 8; ++m)
        if (!(mask[i] >> m & 1)) visit(g * kGroupBytes + i, m, f++);
    }
  }
}

}  // namespace

int group_class(std::uint32_t group, int blocks) {
  const std::uint32_t b = group % 512;
  if (b < 144) return b % 2 == 0 ? 1 : 2;
  if (b < 256) return 0;
  const std::uint32_t k = b - 256;
  return k < 16u * std::uint32_t(blocks) && k % 16 < 9 ? 3 : 0;
}

const std::array<std::uint8_t, 16>& fixed_mask(int c) { return kMasks[std::size_t(c & 3)]; }

void set_fixed_fuses(std::span<std::uint8_t> image, std::uint32_t size, DeviceClass device_class) {
  const ClassTables& t = class_tables(device_class);
  size = std::min<std::uint32_t>(size, std::uint32_t(image.size()));
  for (std::uint32_t g = 0; g < size / kGroupBytes; ++g) {
    const std::array<std::uint8_t, 16>& mask = kMasks[std::size_t(group_class(g, t.blocks))];
    for (std::uint32_t i = 0; i < kGroupBytes; ++i) image[g * kGroupBytes + i] |= mask[i];
  }
  for (const auto* list : {&t.read_protect, &t.write_protect})
    for (std::uint32_t a : *list)
      if (a < size) image[a] |= 0x40;
}

void pack_fuses(std::span<const std::uint8_t> image, std::uint32_t size, DeviceClass device_class,
                std::span<std::uint8_t> fuses) {
  const int blocks = class_tables(device_class).blocks;
  each_fuse(std::min<std::uint32_t>(size, std::uint32_t(image.size())), blocks,
            [&](std::uint32_t a, int m, std::uint32_t f) {
              if (f / 8 >= fuses.size()) return;
              std::uint8_t& byte = fuses[f / 8];
              const auto bit = std::uint8_t(1u << (f % 8));
              byte = std::uint8_t((image[a] >> m & 1) ? byte | bit : byte & ~bit);
            });
}

void unpack_fuses(std::span<const std::uint8_t> fuses, std::uint32_t size, DeviceClass device_class,
                  std::span<std::uint8_t> image) {
  const int blocks = class_tables(device_class).blocks;
  each_fuse(std::min<std::uint32_t>(size, std::uint32_t(image.size())), blocks,
            [&](std::uint32_t a, int m, std::uint32_t f) {
              if (f / 8 >= fuses.size()) return;
              const auto bit = std::uint8_t(1u << m);
              image[a] = std::uint8_t((fuses[f / 8] >> (f % 8) & 1) ? image[a] | bit : image[a] & ~bit);
            });
}

std::uint32_t count_fuses(std::uint32_t size, DeviceClass device_class) {
  std::uint32_t n = 0;
  each_fuse(size, class_tables(device_class).blocks, [&n](std::uint32_t, int, std::uint32_t) { ++n; });
  return n;
}

std::uint16_t fuse_map_checksum(std::span<const std::uint8_t> fuses, std::uint32_t fuse_count) {
  std::uint32_t sum = 0;
  const std::uint32_t n = std::min<std::uint32_t>(fuse_bytes(fuse_count), std::uint32_t(fuses.size()));
  for (std::uint32_t i = 0; i < n; ++i) sum += fuses[i];
  return std::uint16_t(sum);
}

}  // namespace xc9500
