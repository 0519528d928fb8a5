#pragma once
// The FX/EPX driver on the simulated programmer with an FX/EPX part in the socket (none
// for an empty description), the selected type an ALTERA type index.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "backends/backend.hpp"
#include "breach_check.hpp"
#include "epx/driver.hpp"
#include "epx/port_profile.hpp"
#include "port/port.hpp"
#include "sim/chips/cpld-jedec/epx.hpp"
#include "sim/programmer.hpp"

namespace epx_test {

struct EpxRig {
  EpxRig(int type, const std::string& description)
      : programmer(backends::with_dac_offsets(sim::SimConfig{}, epx::port_profile().pins.voltages)),
        port(std::make_unique<port::Port>(epx::port_profile(), programmer)) {
    selection.mfgno = epx::kAltera;
    selection.typno = std::int16_t(type);
    port->io.set_base(0x2E0);
    if (!description.empty()) {
      std::string error;
      auto part = sim::chips::make_epx(description, error);
      EXPECT_TRUE(part) << error;
      chip = part.get();
      programmer.plug(std::move(part));
    }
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

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  std::unique_ptr<port::Port> port;
  device::Selection selection;
  std::unique_ptr<epx::EpxDriver> driver;
  sim::chips::EpxChip* chip = nullptr;
};

}  // namespace epx_test
