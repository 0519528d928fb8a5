// epm7032-cpld and epm7000-cpld whole on simulated MAX 7000 parts: the test menus of the
// engineering mode (U, I, u): TEST MODE's shift-register lengths, SHORT TEST and PROG ID;
// a read over another file's image, its CRC on the panel and in the file saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "file_tools.hpp"
#include "frame_fixture.hpp"
#include "sim/chips/cpld-pof/max7000.hpp"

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

namespace {

// A POF file of random fuses that make_pof.py writes, its CRC by crcmod's x-25.
std::string made_pof(const char* device, int seed) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  if (!source) {
    ADD_FAILURE() << "SUITE_SOURCE_DIR is not set";
    return {};
  }
  file_tools::Scratch made;
  const auto run = file_tools::run_tool("/usr/bin/python3 " + std::string(source) + "/tests/terminal/make_pof.py " +
                                        device + " " + file_tools::quoted(made / "t.pof") + " " + std::to_string(seed));
  EXPECT_EQ(run.status, 0) << run.output << " (python3-crcmod, scripts/packages.txt)";
  return made.read("t.pof");
}

// File A programmed, file B loaded over it, the part read: the panel shows A's CRC and
// key 3 saves A byte for byte, its terminator's CRC that of the image read.
TEST(Max7000Program, AReadRefreshesTheCrcOfThePanelAndOfTheFileSaved) {
  struct Case {
    const char* deliverable;
    const char* part;
    const char* device;
  };
  for (const Case& c : {Case{"epm7032-cpld", "epm7032", "EPM7032"}, Case{"epm7000-cpld", "epm7128", "EPM7128LC84"}}) {
    const std::string a = made_pof(c.device, 3), b = made_pof(c.device, 4);
    ASSERT_GT(a.size(), 2u);
    ASSERT_EQ(a.size(), b.size());
    Max7000Run m(c.deliverable, c.part);
    m.run.dir.write("a.pof", a);
    m.run.dir.write("b.pof", b);
    m.run.keys.text("2a.pof\r\rPY\r2b.pof\r\rRY\r3s.pof\r\r");
    m.go();
    char crc[40];
    std::snprintf(crc, sizeof crc, " CRC   Check Sum  : %04X  (POF)",
                  unsigned(std::uint8_t(a[a.size() - 2]) | std::uint8_t(a[a.size() - 1]) << 8));
    EXPECT_EQ(m.at(6, 41, 31), crc) << c.deliverable;
    const std::string saved = m.run.dir.read("s.pof").value_or("");
    ASSERT_EQ(saved.size(), a.size()) << c.deliverable;
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(saved[i], a[i]) << c.deliverable << " byte " << i;
  }
}

}  // namespace
