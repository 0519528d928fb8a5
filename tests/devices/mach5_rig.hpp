#pragma once
// The MACH 5 operations on the simulated programmer with a MACH 5 part in the socket.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "backends/backend.hpp"
#include "mach5/operations.hpp"
#include "port/port.hpp"
#include "sim/chips/mach5.hpp"
#include "sim/programmer.hpp"
#include "breach_check.hpp"

namespace mach5_test {

inline sim::SimConfig config() {
  return backends::with_dac_offsets(sim::SimConfig{}, port::pin_driver_profile("cpld-mach5")->voltages);
}

struct Fuses {
  std::vector<std::uint8_t> bytes;
  explicit Fuses(std::uint32_t count, std::uint8_t fill = 0x00) : bytes((count + 7) / 8, fill) {}
  mach5::FuseBits bits() { return {bytes}; }
};

inline Fuses random_fuses(const mach5::Geometry& g, unsigned seed) {
  std::mt19937 random(seed);
  Fuses f(g.fuse_total);
  for (auto& b : f.bytes) b = std::uint8_t(random());
  return f;
}

struct Mach5Rig {
  Mach5Rig(int type, const std::string& description)
      : programmer(config()), port(port::Port::create("cpld-mach5", programmer)), ops(*port, type),
        g(mach5::geometry(type)) {
    port->io.set_base(0x2E0);
    std::string error;
    auto part = sim::chips::make_mach5(description, error);
    EXPECT_TRUE(part) << error;
    chip = part.get();
    programmer.plug(std::move(part));
  }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  std::unique_ptr<port::Port> port;
  mach5::Mach5Operations ops;
  mach5::Geometry g;
  sim::chips::Mach5Chip* chip = nullptr;
};

}  // namespace mach5_test
