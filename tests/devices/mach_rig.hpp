#pragma once
// The MACH routines on the simulated programmer with a JTAG MACH part in the socket.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/backend.hpp"
#include "mach/routines.hpp"
#include "port/port.hpp"
#include "sim/chips/mach_jtag.hpp"
#include "sim/programmer.hpp"
#include "breach_check.hpp"

namespace mach_test {

inline sim::SimConfig config() {
  return backends::with_dac_offsets(sim::SimConfig{}, port::pin_driver_profile("mach-cpld")->voltages);
}

inline std::unique_ptr<sim::chips::MachJtagChip> make(const std::string& description) {
  std::string error;
  auto part = sim::chips::make_mach_jtag(description, error);
  EXPECT_TRUE(part) << error;
  return part;
}

struct MachRig {
  MachRig(int type, const std::string& description)
      : programmer(config()), port(port::Port::create("mach-cpld", programmer)), routines(*port, type) {
    port->io.set_base(0x2E0);
    auto part = make(description);
    chip = part.get();
    programmer.plug(std::move(part));
  }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  std::unique_ptr<port::Port> port;
  mach::MachPort routines;
  sim::chips::MachJtagChip* chip = nullptr;
};

}  // namespace mach_test
