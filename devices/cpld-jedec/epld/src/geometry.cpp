#include "epld/geometry.hpp"

#include <algorithm>

namespace epld {

Geometry ep1810_geometry() {
  return {480, 88, {{"architecture", 42240, 240, 88}, {"miser", 42480, 8, 0}, {"turbo", 42488, 2, 0}}};
}

Geometry ep324_geometry() { return {394, 120, {{"architecture", 47280, 212, 0}, {"turbo", 47492, 1, 0}}}; }

Geometry ep1210_geometry() {
  return {236, 64, {{"architecture", 15104, 41, 0}, {"turbo and power-on", 15145, 2, 0}}};
}

cpld_kit::JedecLayout jedec_layout(const Geometry& g) {
  cpld_kit::JedecLayout l;
  l.sections.push_back({0, g.array(), false, {g.inputs, 5, 0, false}});
  for (const Region& r : g.further)
    l.sections.push_back({r.first, r.count, false, {r.per_line ? r.per_line : r.count, 5, 0, false}});
  return l;
}

std::uint16_t fuse_checksum(std::span<const std::uint8_t> image, std::uint32_t total) {
  std::uint32_t sum = 0;
  const std::uint32_t end = std::min<std::uint32_t>(total, std::uint32_t(image.size()));
  for (std::uint32_t run = 0; run < end; run += 8) {
    std::uint32_t byte = 0;
    for (std::uint32_t j = 0; j < 8 && run + j < end; ++j)
      if (image[run + j] == '1') byte |= 1u << j;
    sum += byte;
  }
  return std::uint16_t(sum);
}

}  // namespace epld
