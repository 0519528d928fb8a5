/*
 * Checks the scripted start button alone, as parsed text, and through the simulated programmer's
 * input registers. A press is a pair of counts, released reads and then held reads, so the button
 * moves on with reads and not with the clock. A read that a test adds or drops therefore shifts
 * what later reads see.
 */
#include "sim/button.hpp"

#include <gtest/gtest.h>

#include <string>

#include "sim/programmer.hpp"
#include "sim_fixture.hpp"

namespace {

using sim::ButtonPress;

std::string samples(sim::StartButton& button, int reads) {
  std::string shown;
  for (int i = 0; i < reads; ++i) shown += button.sample() ? '#' : '.';
  return shown;
}

TEST(StartButton, ScriptedPressesShowHeldThenReleasedForTheirReadCounts) {
  sim::StartButton button;
  button.add({{2, 3}, {0, 2}, {1, 1}});
  // The read that ends a press shows released and is not counted in the next wait: two dots, three
  // held, one ending dot, two held, one ending dot and one waited, one held, then released for
  // good.
  EXPECT_EQ(samples(button, 14), "..###.##..#...");
  EXPECT_EQ(button.pending(), 0u);
}

TEST(StartButton, HoldKeepsTheButtonDown) {
  sim::StartButton button;
  button.press({0, ButtonPress::kForever});
  EXPECT_EQ(samples(button, 2000), std::string(2000, '#'));
  EXPECT_TRUE(button.held());
}

TEST(StartButton, ScriptParsing) {
  std::string error;
  auto presses = sim::parse_button_script("0, 500/2000 ,3/hold", error);
  ASSERT_TRUE(presses) << error;
  // A number alone is a wait with 3 held reads, spaces around an item are ignored, and hold stands
  // for kForever.
  EXPECT_EQ(*presses, (std::vector<ButtonPress>{{0, 3}, {500, 2000}, {3, ButtonPress::kForever}}));
  EXPECT_TRUE(sim::parse_button_script("", error)->empty());
  for (const char* bad : {"x", "1/", "/3", "1/0", "-1", "1/2/3", "0,,1"}) {
    EXPECT_FALSE(sim::parse_button_script(bad, error)) << bad;
    EXPECT_NE(error.find("is not a press"), std::string::npos) << error;
  }
}

// The programs' press test: a set bit, then further reads while it stays set, at
// most 1000; a press when it drops before that.
bool press_test(platform::PortBus& bus, std::uint8_t index, std::uint8_t mask) {
  if ((sim_test::read_index(bus, 0x2E0, index) & mask) != mask) return false;
  for (int count = 0; count < 1000; ++count)
    if ((sim_test::read_index(bus, 0x2E0, index) & mask) != mask) return true;
  return false;
}

TEST(StartButton, EachModelShowsItOnItsOwnInput) {
  struct Case {
    sim::Model model;
    std::uint8_t index, mask, other_index;
  };
  for (const Case& c : {Case{sim::Model::Earlier, 0xE4, 0x80, 0xE7}, Case{sim::Model::Later, 0xE7, 0x01, 0xE4}}) {
    sim::SimConfig config;
    config.model = c.model;
    // press_test spends one held read on its first look and up to 1000 in its loop. With 999 held,
    // read 1000 is the released one and counts as a press; 1001 fill the first look and the whole
    // loop, so it gives up.
    config.button = {{0, 5}, {0, 999}, {0, 1001}};
    sim::SimulatedProgrammer p(config);
    sim_test::read_index(p, 0x2E0, c.other_index);
    EXPECT_EQ(p.button().reads(), 0u) << "the other model's input is not the button";
    EXPECT_TRUE(press_test(p, c.index, c.mask)) << "pressed and released";
    EXPECT_TRUE(press_test(p, c.index, c.mask)) << "released on read 1000";
    EXPECT_FALSE(press_test(p, c.index, c.mask)) << "held 1001 reads: stuck";
  }
}

TEST(StartButton, EarlierModelButtonLeavesPins33To39Alone) {
  sim::SimConfig config;
  config.model = sim::Model::Earlier;
  config.button = {{0, 1}};
  sim::SimulatedProgrammer p(config);
  sim_test::write_latch(p, 0x2E0, 0xE4, 0x55);
  // The latch value 55h has bit 7 clear, so the held button shows as 55h + 80h = D5h and the other
  // seven bits stay. The press lasts one read, so the next gives 55h back.
  EXPECT_EQ(sim_test::read_index(p, 0x2E0, 0xE4), 0xD5);
  EXPECT_EQ(sim_test::read_index(p, 0x2E0, 0xE4), 0x55);
}

}  // namespace
