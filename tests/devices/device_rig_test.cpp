// The device-test rig itself: the part a description names, made by the program's own
// family (one description a socket on a gang), a refused description and a breach left
// in the log failing the test, the recorded latch writes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device_rig.hpp"
#include "port/latch_lines.hpp"
#include "sim/chips/pld/gal_gang.hpp"
#include "sim/electrical_rules.hpp"

namespace {

TEST(DeviceRig, EachSocketTakesItsOwnDescription) {
  struct Case {
    std::vector<std::string> sockets;
    std::vector<bool> filled;  // TEXTOOL 1 first
  };
  for (const Case& c : {Case{{}, {true, true, true, true}}, Case{{"a", "-", "first", "-"}, {true, false, true, false}},
                        Case{{"-", "a"}, {false, true, false, false}}}) {
    device_rig::Rig rig("gal16v8-pld", {.part = "gal16v8", .sockets = c.sockets});
    auto* gang = rig.part_as<sim::chips::GalGang>();
    ASSERT_NE(gang, nullptr) << device_rig::description({.part = "gal16v8", .sockets = c.sockets});
    for (int s = 0; s < 4; ++s) EXPECT_EQ(gang->chip(s) != nullptr, c.filled[std::size_t(s)]) << s;
  }
  EXPECT_EQ(device_rig::description({.part = "gal16v8", .sockets = {"a", "-", "a+secured"}}), "gal16v8:a,-,a+secured");
}

TEST(DeviceRig, NoDescriptionLeavesTheSocketEmpty) {
  device_rig::Rig rig("87c751-mcu");
  EXPECT_EQ(rig.programmer.chip(), nullptr);
}

TEST(DeviceRig, ADescriptionTheFamilyRefusesFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(device_rig::Rig("87c751-mcu", {.part = "philips87c751+nosuchflag"}),
                          "87c751-mcu makes no part of \"philips87c751+nosuchflag\"");
}

TEST(DeviceRig, ABreachLeftInTheLogFailsTheTestAndATakenOneDoesNot) {
  const sim::Breach breach{.rule = sim::Rule::PulseTooLong, .pin = "VPP", .mv = 12750, .detail = "programming pulse"};
  EXPECT_NONFATAL_FAILURE(
      {
        device_rig::Rig rig("87c751-mcu", {.part = "philips87c751"});
        rig.programmer.breaches().record(breach);
      },
      "electrical rules were broken");
  device_rig::Rig rig("87c751-mcu", {.part = "philips87c751"});
  rig.programmer.breaches().record(breach);
  const std::vector<sim::Breach> taken = rig.take_breaches();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken.front().pin, "VPP");
}

TEST(DeviceRig, ARecordingRigKeepsEveryLatchWriteAtItsBase) {
  device_rig::Rig rig("87c751-mcu", {.record = true});
  const std::size_t from = rig.latch_accesses();
  rig.port->lines.raise(port::LatchLine{0xED, 0x04});
  rig.port->lines.raise(port::LatchLine{0xED, 0x01});
  EXPECT_EQ(rig.latch_writes(from), (std::vector<std::pair<std::uint8_t, std::uint8_t>>{{0xED, 0x04}, {0xED, 0x05}}));
  EXPECT_EQ(rig.programmer.latch(0xED), 0x05);
}

}  // namespace
