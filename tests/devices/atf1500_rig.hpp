#pragma once
// The ATF1500 operations on the simulated programmer with an ATF1500 or ATF1508 part in
// the socket, and packed fuse maps to program.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "atf1500/operations.hpp"
#include "atf1500/port_profile.hpp"
#include "device_rig.hpp"
#include "sim/chips/cpld-jedec/atf1500.hpp"
#include "sim/chips/cpld-jedec/atf1508.hpp"

namespace atf1500_test {

struct Fuses {
  std::vector<std::uint8_t> bytes;
  explicit Fuses(std::uint8_t fill = 0xFF) : bytes(16384, fill) {}
  atf1500::FuseBits bits() { return {bytes}; }
};

// Random fuses over the type's fuse map, 1 beyond it.
inline Fuses random_fuses(int type, unsigned seed) {
  std::mt19937 random(seed);
  Fuses f;
  const std::uint32_t n = atf1500::geometry(type).fuses;
  for (std::uint32_t i = 0; i < n; ++i) f.bits().set(i, random() & 1);
  return f;
}

template <class Chip>
struct AtfRig : device_rig::Rig {
  AtfRig(int type, std::unique_ptr<Chip> part)
      : device_rig::Rig("atf1500-cpld", {.model = std::move(part), .port_profile = atf1500::port_profile()}),
        ops(*port, type) {}

  atf1500::AtfOperations ops;
  Chip* chip = part_as<Chip>();
};

inline std::unique_ptr<sim::chips::Atf1500Chip> row_part(const std::string& description) {
  std::string error;
  auto part = sim::chips::make_atf1500(description, error);
  EXPECT_TRUE(part) << error;
  return part;
}

inline std::unique_ptr<sim::chips::Atf1508Chip> port_part(const std::string& description) {
  std::string error;
  auto part = sim::chips::make_atf1508(description, error);
  EXPECT_TRUE(part) << error;
  return part;
}

using RowRig = AtfRig<sim::chips::Atf1500Chip>;
using PortRig = AtfRig<sim::chips::Atf1508Chip>;

}  // namespace atf1500_test
