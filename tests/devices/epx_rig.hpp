#pragma once
// The FX/EPX driver on the simulated programmer with an FX/EPX part in the socket (none
// for an empty description), the selected type an ALTERA type index.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "epx/driver.hpp"
#include "epx/port_profile.hpp"
#include "sim/chips/cpld-jedec/epx.hpp"

namespace epx_test {

struct EpxRig : device_rig::Rig {
  EpxRig(int type, const std::string& description)
      : device_rig::Rig("epx780-cpld", {.part = description, .port_profile = epx::port_profile()}) {
    selection.mfgno = epx::kAltera;
    selection.typno = std::int16_t(type);
    driver = std::make_unique<epx::EpxDriver>(*port, selection);
  }
  std::vector<std::uint8_t> image(char fill = '0') const {
    return std::vector<std::uint8_t>(driver->geometry().total(), std::uint8_t(fill));
  }
  std::vector<std::uint8_t> random_image(unsigned seed) const {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> v = image();
    for (auto& f : v) f = (random() & 1) ? '1' : '0';
    return v;
  }

  device::Selection selection;
  std::unique_ptr<epx::EpxDriver> driver;
  sim::chips::EpxChip* chip = part_as<sim::chips::EpxChip>();
};

}  // namespace epx_test
