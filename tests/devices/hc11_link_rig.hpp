#pragma once
// A simulated 68HC11 part on the bootstrap adaptor, with the programmer's port layer of
// hc711-mcu or 68hc811-mcu and the bootstrap link over it.
#include <memory>
#include <string>

#include "device_rig.hpp"
#include "hc11_boot/link.hpp"
#include "hc711/port_profile.hpp"
#include "hc811/port_profile.hpp"
#include "sim/chips/mcu/hc11_bootstrap.hpp"

namespace hc11_rig {

inline port::PortProfile port_profile(bool hc811) { return hc811 ? hc811::port_profile() : hc711::port_profile(); }

struct LinkRig : device_rig::Rig {
  LinkRig(const std::string& chip, bool hc811 = false)
      : device_rig::Rig(hc811 ? "68hc811-mcu" : "hc711-mcu",
                        {.part = chip, .port_profile = port_profile(hc811), .init_pins = true}),
        program(hc811 ? "68hc811-mcu" : "hc711-mcu"),
        link(*port, hc811 ? hc11_boot::kHc811Link : hc11_boot::kHc711Link) {}
  // Every supply off and every switch open.
  void expect_unpowered() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  const char* program;
  hc11_boot::BootstrapLink link;
  sim::chips::Hc11BootstrapPart* part = part_as<sim::chips::Hc11BootstrapPart>();
};

}  // namespace hc11_rig
