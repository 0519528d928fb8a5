#pragma once
// A PEEL gang driver on the simulated programmer with the four-socket adaptor in the
// socket: the fuse map and work images, the selected type's layout.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "peel/cv10_driver.hpp"
#include "peel/cv8_driver.hpp"
#include "peel/layout.hpp"
#include "sim/chips/pld/peel18cv8.hpp"
#include "sim/chips/pld/peel22cv10.hpp"
#include "peel/port_profile.hpp"

namespace peel_test {

// The port profile of the named program of the family.
inline port::PortProfile port_profile(std::string_view deliverable) {
  return deliverable == "peel18cv8" ? peel::peel18cv8_port() : peel::peel22cv10_port();
}

template <class Gang, class Driver>
struct Rig : device_rig::Rig {
  Rig(const char* deliverable, std::unique_ptr<sim::ChipModel> chips, int maker, int type)
      : device_rig::Rig(deliverable, {.model = present(std::move(chips)),
                                      .port_profile = port_profile(deliverable),
                                      .op = {},
                                      .buffer_size = peel::kImageBytes,
                                      .fill = '1'}),
        work(std::vector<std::uint8_t>(peel::kImageBytes, '1'), {0x3000, 0}),
        program(*peel::program_of(deliverable)),
        layout(peel::layout_of(program, *peel::type_tables(program).row(maker, type), maker)),
        driver(*port, map, work) {}
  static std::unique_ptr<sim::ChipModel> present(std::unique_ptr<sim::ChipModel> chips) {
    EXPECT_TRUE(chips);
    return chips;
  }

  void load(const std::vector<bool>& fuses) {
    for (std::size_t i = 0; i < fuses.size(); ++i) map.WriteToBuffer(fuses[i] ? '1' : '0', std::uint32_t(i));
  }
  std::string image(const console::Buffer& b) const {
    std::string text;
    for (int n = 0; n < layout.fuse_count(); ++n) text += char(b.ReadBuffer(std::uint32_t(n)));
    return text;
  }
  const peel::SocketRecord& record(int s) const { return driver.records()[std::size_t(s)]; }
  console::Buffer& map = buffer;
  console::Buffer work;
  peel::Program program;
  peel::Layout layout;
  Driver driver;
  Gang* gang = part_as<Gang>();
};

struct Cv10Rig : Rig<sim::chips::Peel22cv10Gang, peel::Cv10Driver> {
  Cv10Rig(const std::string& chips, int maker = 0, int type = 1)
      : Rig("peel22cv10", sim::chips::make_peel22cv10_chip(chips), maker, type) {}
};

struct Cv8Rig : Rig<sim::chips::Peel18cv8Gang, peel::Cv8Driver> {
  explicit Cv8Rig(const std::string& chips, int maker = 0)
      : Rig("peel18cv8", sim::chips::make_peel18cv8_chip(chips), maker, 0) {}
};

}  // namespace peel_test
