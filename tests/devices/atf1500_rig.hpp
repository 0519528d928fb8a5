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
#include "backends/backend.hpp"
#include "breach_check.hpp"
#include "port/port.hpp"
#include "sim/chips/cpld-jedec/atf1500.hpp"
#include "sim/chips/cpld-jedec/atf1508.hpp"
#include "sim/programmer.hpp"

namespace atf1500_test {

inline sim::SimConfig config() {
  return backends::with_dac_offsets(sim::SimConfig{}, atf1500::port_profile().pins.voltages);
}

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
struct AtfRig {
  AtfRig(int type, std::unique_ptr<Chip> part)
      : programmer(config()), port(std::make_unique<port::Port>(atf1500::port_profile(), programmer)), ops(*port, type) {
    port->io.set_base(0x2E0);
    chip = part.get();
    programmer.plug(std::move(part));
  }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  std::unique_ptr<port::Port> port;
  atf1500::AtfOperations ops;
  Chip* chip = nullptr;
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
