#pragma once
// A MAX 7000E part in the simulated socket, driven through the port layer of one of
// the two programs.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "max7000e/chains.hpp"
#include "max7000e/engine.hpp"
#include "max7000e/layout.hpp"
#include "max7000e/port_profile.hpp"
#include "sim/chips/cpld-pof/max7000e.hpp"

namespace max7000e_test {

inline constexpr std::uint16_t kBase = 0x2E0;

struct PartRig : device_rig::Rig {
  explicit PartRig(const std::string& chip)
      : device_rig::Rig("epm7128e-7160e", {.part = chip, .port_profile = max7000e::port_profile()}) {}

  sim::chips::Max7000eChip* view = part_as<sim::chips::Max7000eChip>();
};

// A layout and the part it runs on.
struct LayoutCase {
  max7000e::LayoutId id;
  int variant;
  const char* chip;
  max7000e::Group group;
  bool newer;
};

// Random bytes for an image of `bits` bits.
inline std::vector<std::uint8_t> random_image(std::uint32_t bits, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<std::uint8_t> image((bits + 7) / 8);
  for (auto& b : image) b = std::uint8_t(gen());
  return image;
}

// What a read gives back for a programmed image.
inline std::vector<std::uint8_t> expected_read(const max7000e::Layout& l, std::vector<std::uint8_t> image) {
  max7000e::settle_codes(l, image);
  return image;
}

}  // namespace max7000e_test
