#pragma once
// A simulated 68HC11 part on the bootstrap adaptor, with the programmer's port layer of
// hc711-mcu or 68hc811-mcu and the bootstrap link over it.
#include <memory>
#include <string>

#include "backends/backend.hpp"
#include "breach_check.hpp"
#include "hc11_boot/link.hpp"
#include "hc711/port_profile.hpp"
#include "hc811/port_profile.hpp"
#include "port/port.hpp"
#include "sim/chips/mcu/hc11_bootstrap.hpp"
#include "sim/programmer.hpp"

namespace hc11_rig {

inline port::PortProfile port_profile(bool hc811) { return hc811 ? hc811::port_profile() : hc711::port_profile(); }

struct LinkRig {
  LinkRig(const std::string& chip, bool hc811 = false)
      : program(hc811 ? "68hc811-mcu" : "hc711-mcu"),
        programmer(backends::with_dac_offsets(sim::SimConfig{}, port_profile(hc811).pins.voltages)),
        port(std::make_unique<port::Port>(port_profile(hc811), programmer)),
        link(*port, hc811 ? hc11_boot::kHc811Link : hc11_boot::kHc711Link) {
    port->io.set_base(0x2E0);
    auto made = sim::chips::make_hc11_bootstrap_part(chip);
    EXPECT_TRUE(made) << chip;
    part = made.get();
    programmer.plug(std::move(made));
    port->pins.initio();
  }
  // Every supply off and every switch open.
  void expect_unpowered() const {
    for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0x00) << std::hex << code;
  }

  const char* program;
  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  std::unique_ptr<port::Port> port;
  hc11_boot::BootstrapLink link;
  sim::chips::Hc11BootstrapPart* part = nullptr;
};

}  // namespace hc11_rig
