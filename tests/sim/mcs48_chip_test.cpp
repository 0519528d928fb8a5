// The simulated MCS-48 gang's power order: EA's programming level must go before the
// supply falls.
#include <gtest/gtest.h>

#include "sim/chips/mcu/mcs48.hpp"
#include "sim/programmer.hpp"
#include "sim_fixture.hpp"

namespace {

constexpr std::uint16_t kBase = 0x2E0;
constexpr std::uint64_t kMs = 1'000'000;

TEST(Mcs48Chip, EaLeftOnWhileTheSupplyFallsIsABreach) {
  for (const bool ea_off_first : {true, false}) {
    sim::SimulatedProgrammer p{sim::SimConfig{}};
    p.plug(sim::chips::make_mcs48_gang("8748h"));
    auto latch = [&](std::uint8_t code, std::uint8_t value) { sim_test::write_latch(p, kBase, code, value); };
    latch(0xE7, 140);   // VCC 5.0 V
    latch(0xED, 0x01);  // onto pin 40
    p.clock().wait_ns(200 * kMs);
    latch(0xEF, 0x0A);  // the adaptor's 18 V onto EA
    p.clock().wait_ns(200 * kMs);
    if (ea_off_first) {
      latch(0xEF, 0x08);
      p.clock().wait_ns(200 * kMs);
    }
    latch(0xED, 0x00);
    std::vector<sim::Breach> b = p.breaches().take();
    if (ea_off_first) {
      EXPECT_TRUE(b.empty()) << b.front().text();
    } else {
      ASSERT_EQ(b.size(), 4u) << "one a socket";
      EXPECT_EQ(b[0].rule, sim::Rule::SupplyFellUnderProgramming);
      EXPECT_EQ(b[0].part, "TEXTOOL 1");
      EXPECT_NE(b[0].detail.find("pin EA at 18.00 V"), std::string::npos) << b[0].detail;
    }
  }
}

}  // namespace
