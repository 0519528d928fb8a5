// epm7032-cpld and epm7000-cpld whole on simulated MAX 7000 parts: the test menus of the
// engineering mode (U, I, u): TEST MODE's shift-register lengths, SHORT TEST and PROG ID.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"
#include "sim/chips/max7000.hpp"

namespace {

using frame_test::InDirectory;
using frame_test::ProgramRun;

struct Max7000Run {
  Max7000Run(const char* deliverable, const char* part) : run(deliverable), here(run.dir.path()) {
    auto chip = sim::chips::make_max7000_chip(part);
    EXPECT_TRUE(chip) << part;
    view = chip.get();
    run.programmer.plug(std::move(chip));
  }
  void select_type(char type) { run.keys.text("T").text(std::string(1, type)).text("\r"); }
  std::string at(int row, int column, std::size_t length) const {
    return run.row_text(row, column, column + int(length) - 1);
  }
  void go() { EXPECT_THROW(run.start(), platform::KeysExhausted); }

  ProgramRun run;
  InDirectory here;
  sim::chips::Max7000Chip* view = nullptr;
};

TEST(Max7000Program, TestModeShowsTheLengthOfEachGroupsChains) {
  struct Case {
    const char* deliverable;
    char type;
    const char* part;
    const char* shown;
  };
  for (const Case& c : {Case{"epm7032-cpld", '0', "epm7032", "Shift register 79 bit"},
                        Case{"epm7000-cpld", '0', "epm7128", "Shift register 90 bit"},
                        Case{"epm7000-cpld", '1', "epm7064", "Shift register 79 bit"},
                        Case{"epm7000-cpld", '3', "epm7096", "Shift register 167 bit"}}) {
    Max7000Run m(c.deliverable, c.part);
    m.select_type(c.type);
    m.run.keys.text("UIuX1");
    m.go();
    EXPECT_EQ(m.at(10, 45, 14), "   TEST MODE :") << c.part;
    EXPECT_EQ(m.at(13, 41, std::string(c.shown).size()), c.shown) << c.part;
  }
  // Outputs that never rise: no length, the error beep.
  Max7000Run dead("epm7032-cpld", "epm7032+deadout");
  dead.run.keys.text("UIuX1");
  dead.go();
  EXPECT_EQ(dead.at(13, 41, 14), std::string(14, ' '));
  EXPECT_GE(dead.run.keys.bells(), 3);
}

TEST(Max7000Program, ShortTestFindsAShortAndNeverCountsTheGroundPin) {
  Max7000Run healthy("epm7032-cpld", "epm7032");
  healthy.run.keys.text("UIuHY\x1b");
  healthy.go();
  EXPECT_EQ(healthy.at(13, 41, 14), " Test Ok !    ");
  EXPECT_EQ(healthy.at(18, 66, 1), "0") << "pin 20 reads low";

  Max7000Run shorted("epm7032-cpld", "epm7032+short=3.4");
  shorted.run.keys.text("UIuHY");
  shorted.go();
  EXPECT_EQ(shorted.at(13, 41, 14), " Test Error ! ");
  EXPECT_EQ(shorted.at(14, 66, 1), "0") << "pin 4 low while pin 3 is probed";
  EXPECT_EQ(shorted.run.attribute(14, 66), 79);
}

TEST(Max7000Program, ProgIdRewritesTheIdRowAfterOneErasePulse) {
  Max7000Run m("epm7000-cpld", "epm7128+notblank=5.7");
  m.run.keys.text("UIuJY ");
  m.go();
  EXPECT_EQ(m.at(10, 45, 13), "   PROG ID. :");
  EXPECT_EQ(m.at(22, 41, 8), "  Ok !  ");
  EXPECT_EQ(m.view->erase_pulses(), 1);
  EXPECT_TRUE(m.view->cell(5, 0, 7)) << "the erase pulse cleared the array";
  // The ID row holds what it held before.
  const auto fresh = sim::chips::make_max7000_chip("epm7128");
  for (int c = 0; c < 8; ++c)
    for (int q = 0; q < 80; ++q) EXPECT_EQ(m.view->cell(124, c, q), fresh->cell(124, c, q)) << c << "." << q;
}

}  // namespace

namespace {

TEST(Max7000Program, EraseAndLoopVerifyScreens) {
  Max7000Run erase("epm7032-cpld", "epm7032+notblank=3.3");
  erase.run.keys.text("EY");
  erase.go();
  EXPECT_EQ(erase.at(10, 45, 10), "   ERASE :");
  EXPECT_EQ(erase.at(12, 41, 13), "Erase now... ");
  EXPECT_EQ(erase.at(13, 41, 6), " OK ! ");
  EXPECT_TRUE(erase.view->cell(3, 0, 3));
  EXPECT_EQ(erase.view->erase_pulses(), 1);

  // O is the loop verify of the engineering mode only.
  Max7000Run loop("epm7032-cpld", "epm7032");
  loop.run.keys.text("OUIuO");
  loop.go();
  EXPECT_EQ(loop.at(10, 45, 15), " Loop VERIFY : ");
}

}  // namespace

namespace {

TEST(Max7000Program, YTurnsTheIdCheckOffAndTheMenuSaysSo) {
  Max7000Run m("epm7032-cpld", "epm7032+id=6");
  m.run.keys.text("UIu");
  m.run.keys.text("Y");
  m.go();
  EXPECT_EQ(m.at(19, 0, 24), "Y. Enable check ID. code");
  Max7000Run on("epm7032-cpld", "epm7032");
  on.run.keys.text("UIu");
  on.go();
  EXPECT_EQ(on.at(19, 0, 25), "Y. Disable check ID. code");
  EXPECT_EQ(on.at(17, 0, 16), "I. Read ID. code");
}

TEST(Max7000Program, Epm7032HeadingTakesItsEngineeringColourOnlyInThatMode) {
  Max7000Run plain("epm7032-cpld", "epm7032");
  plain.go();
  EXPECT_EQ(plain.run.attribute(4, 0), 0x3F);
  Max7000Run service("epm7032-cpld", "epm7032");
  service.run.keys.text("UIu");
  service.go();
  EXPECT_EQ(service.run.attribute(4, 0), 0x4F);
  Max7000Run other("epm7000-cpld", "epm7128");
  other.run.keys.text("UIu");
  other.go();
  EXPECT_EQ(other.run.attribute(4, 0), 0x3F);
}

}  // namespace
