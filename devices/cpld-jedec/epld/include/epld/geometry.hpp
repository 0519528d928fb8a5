#pragma once
// The character fuse image of a classic EPLD ("0" intact, "1" programmed, one byte a
// JEDEC fuse): the AND array of product terms x input lines from fuse 0, then the
// further regions, and the JEDEC body written from them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cpld_kit/jedec_layout.hpp"

namespace epld {

struct Region {
  std::string name;
  std::uint32_t first = 0, count = 0;
  std::uint32_t per_line = 0;  // JEDEC fuses a line (0: the whole region on one line)
};

struct Geometry {
  std::uint32_t terms = 0, inputs = 0;
  std::vector<Region> further;  // in fuse order
  std::uint32_t array() const { return terms * inputs; }
  std::uint32_t total() const { return further.empty() ? array() : further.back().first + further.back().count; }
};

// EP1810: 480 x 88, architecture 240 (written 88, 88, 64), miser 8, turbo 2: 42490.
Geometry ep1810_geometry();
// 5AC324: 394 x 120, architecture 212, turbo 1: 47493.
Geometry ep324_geometry();
// EP1210: 236 x 64, architecture 41, turbo and power-on 2: 15147.
Geometry ep1210_geometry();

// One "L%05u " line per product term, then each further region.
cpld_kit::JedecLayout jedec_layout(const Geometry& g);

// A fuse of the image is "1".
inline bool blown(std::span<const std::uint8_t> image, std::uint32_t fuse) {
  return fuse < image.size() && image[fuse] == '1';
}
inline void set_fuse(std::span<std::uint8_t> image, std::uint32_t fuse, bool on) {
  if (fuse < image.size()) image[fuse] = on ? '1' : '0';
}

// The 16-bit sum of the bytes of 8 fuses each (fuse j of a run is bit j) up to `total`.
std::uint16_t fuse_checksum(std::span<const std::uint8_t> image, std::uint32_t total);

}  // namespace epld
