// eprom-32pin whole on four simulated parts of the selected type: the program, verify,
// auto, read, compare and display menus with their socket columns, and the speed menu.

#include <gtest/gtest.h>

#include "gang_eprom_run.hpp"

namespace {

// A run whose key 2 fills the buffer with `byte` (or random bytes when negative), on
// the parts DEVPROG_SIM_CHIP names (blank parts of the selected type when empty).
struct EpromRun : gang_eprom_test::SimulatedRun {
  explicit EpromRun(const std::string& chips = "", int byte = -1)
      : SimulatedRun("eprom-32pin", chips, {.byte = byte, .seed = 7}) {}
};

TEST(Eprom32Program, ProgramShowsOkForEverySocketInBothColumns) {
  EpromRun e;
  e.run.keys.text("2PY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.at(10, 45, 12), "   PROGRAM :");
  EXPECT_EQ(e.run.attribute(10, 56), 31);
  EXPECT_EQ(e.at(12, 41, 19), "Programming now... ");
  EXPECT_EQ(e.at(12, 60, 17), "Verifying now... ");
  for (int s = 0; s < 4; ++s) {
    const std::string ok = "#" + std::to_string(s + 1) + " OK";
    EXPECT_EQ(e.at(13 + s, 41, 5), ok) << s;
    EXPECT_EQ(e.at(13 + s, 60, 5), ok) << s;
  }
}

TEST(Eprom32Program, ABitThatWillNotProgramFailsSocket3InBothColumns) {
  EpromRun e("eprom32:eprom,eprom,eprom+stuck=16.3,eprom", 0x00);
  e.run.keys.text("2PY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.at(15, 41, 12), "#3 Err 00010");
  EXPECT_EQ(e.at(15, 60, 12), "#3 Err 00010");
  EXPECT_EQ(e.run.attribute(15, 41), 79);
  EXPECT_EQ(e.run.attribute(15, 53), 79);
  for (int s : {0, 1, 3}) {
    EXPECT_EQ(e.at(13 + s, 41, 5), "#" + std::to_string(s + 1) + " Ok") << s;
    EXPECT_EQ(e.at(13 + s, 60, 5), "#" + std::to_string(s + 1) + " OK") << s;
  }
}

TEST(Eprom32Program, AutoStopsWhenBlankCheckFailsOnAllFour) {
  EpromRun e("eprom32:eprom+notblank=5,eprom+notblank=5,eprom+notblank=5,eprom+notblank=6");
  e.run.keys.text("2AY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.at(12, 41, 22), "Blank checking now... ");
  EXPECT_EQ(e.at(13, 41, 12), "#1 Err 00005");
  EXPECT_EQ(e.at(16, 41, 12), "#4 Err 00006");
  EXPECT_EQ(e.at(13, 54, 12), std::string(12, ' ')) << "no programming";
}

TEST(Eprom32Program, AutoBlankProgramVerifyAndAKeyTypedMeanwhileAnswersThePrompt) {
  EpromRun once;
  once.run.keys.text("2AY");
  EXPECT_THROW(once.run.start(), platform::KeysExhausted);
  for (int s = 0; s < 4; ++s) {
    const std::string ok = "#" + std::to_string(s + 1) + " OK";
    EXPECT_EQ(once.at(13 + s, 41, 5), ok) << s;
    EXPECT_EQ(once.at(13 + s, 54, 5), ok) << s;
    EXPECT_EQ(once.at(13 + s, 67, 5), ok) << s;
  }
  // The second Y waits while the first run goes on: the poll pushes it back and the
  // prompt takes it, so the auto runs again and finds the parts programmed.
  EpromRun twice;
  twice.run.keys.text("2AYY");
  EXPECT_THROW(twice.run.start(), platform::KeysExhausted);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(twice.at(13 + s, 41, 7), "#" + std::to_string(s + 1) + " Err ") << s;
}

TEST(Eprom32Program, ReadCompareAndDisplay) {
  EpromRun e;
  e.run.keys.text("2PY\rRY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.at(13, 41, 7), "Read ok");

  EpromRun c;
  c.run.keys.text("2PY\rCY");
  EXPECT_THROW(c.run.start(), platform::KeysExhausted);
  EXPECT_EQ(c.at(10, 45, 12), "   COMPARE :");
  EXPECT_EQ(c.at(13, 41, 10), "Compare ok");

  EpromRun d("", 0x41);
  d.run.keys.text("2PY\rD\x1b");
  EXPECT_THROW(d.run.start(), platform::KeysExhausted);
  // A line: "%05lX  ", eight bytes, "--", eight bytes, the sixteen as text; ESC ends it.
  const std::string line = d.at(2, 0, 73);
  EXPECT_EQ(line.substr(4, 3), "0  ") << line;
  EXPECT_EQ(line.substr(7, 24), "41 41 41 41 41 41 41 41 ");
  EXPECT_EQ(line.substr(31, 26), "--41 41 41 41 41 41 41 41 ");
  EXPECT_EQ(line.substr(57, 16), "AAAAAAAAAAAAAAAA");
  EXPECT_LT(std::stoul(line.substr(0, 5), nullptr, 16), 0x1FFF0u) << "ESC stopped the display";
}

TEST(Eprom32Program, SpeedMenuSetsTheSpeedAndItsVoltages) {
  EpromRun e;
  e.run.keys.text("S4");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.at(10, 45, 18), " PGM SPEED,ALGO : ");
  EXPECT_EQ(e.at(22, 41, 17), "  SELECT NUMBER ?");
  bool flash = false;
  for (int row = 0; row < 3; ++row) flash = flash || e.run.row_text(row).find("FLASH") != std::string::npos;
  EXPECT_TRUE(flash);
}

TEST(Eprom32Program, EachSpeedKeyChoosesItsCodeAndItsVoltagePair) {
  // Keys 1 to 4 the codes of their number, key 5 NSCMOS (code 7); the last key typed counts.
  const struct {
    const char *keys, *speed, *vpp, *vcp;
  } cases[] = {{"S1", "INTL   ", "12.5V ", "6.0V "},
               {"S3", "INTR   ", "13.0V ", "6.0V "},
               {"S5", "NSCMOS ", "13.0V ", "6.0V "},
               {"S52", "QUICK  ", "12.75V", "6.25V"}};
  for (const auto& c : cases) {
    EpromRun e;
    e.run.keys.text(c.keys);
    EXPECT_THROW(e.run.start(), platform::KeysExhausted);
    EXPECT_EQ(e.at(0, 72, 7), c.speed) << c.keys;
    EXPECT_EQ(e.at(2, 47, 6), c.vpp) << c.keys;
    EXPECT_EQ(e.at(2, 68, 5), c.vcp) << c.keys;
  }
}

}  // namespace

#include "eprom_gang_family/feedstat.hpp"

namespace {

TEST(Eprom32Feedstat, SixVppStepsReturnToTheStartingVppAndQuickSetsItsPair) {
  eprom_gang_family::Feedstat f(eprom_gang_family::eprom32_tables());
  f.choose_speed(2);
  EXPECT_EQ(f.field("vpp"), "12.75V");
  EXPECT_EQ(f.field("vcp"), "6.25V");
  for (int i = 0; i < 6; ++i) f.step_vpp();
  EXPECT_EQ(f.field("vpp"), "12.75V");
  f.choose_speed(4);
  EXPECT_EQ(f.field("vcp"), "6.5V");
}

}  // namespace
