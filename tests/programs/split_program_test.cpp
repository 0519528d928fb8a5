// eprom-27c512 whole on four simulated parts of the selected type: the mode menu, the
// program menu with a line per socket in use, a stubborn socket dropped with its
// address, the panel of the split modes, the speed levels of the program.

#include <gtest/gtest.h>

#include "gang_eprom_run.hpp"

namespace {

// Maker 0 (27/27C), type 9: x256, a 27256 at QUICK.
constexpr const char* kSelect27256 = "T9\r";

struct SplitRun : gang_eprom_test::SimulatedRun {
  explicit SplitRun(const std::string& chips = "", int byte = -1)
      : SimulatedRun("eprom-27c512", chips, {.byte = byte, .seed = 11, .marks_change = true}) {}
  // The text at column 41 of the row.
  std::string line(int row, const std::string& text) const { return at(row, 41, int(text.size())); }
  static std::string of(int n, const char* rest) { return "#" + std::to_string(n) + rest; }
};

TEST(SplitProgram, SplitTwoProgramsAndVerifiesSocketsOneAndTwo) {
  SplitRun g;
  g.run.keys.text(std::string(kSelect27256) + "L1\r2PY");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(1, 40, 12), "*TYPE:x256  ");
  EXPECT_EQ(g.at(4, 54, 12), "   Split 2  ");
  EXPECT_EQ(g.at(7, 62, 5), "0FFFF") << "socket 1's range covers 2 x S";
  for (int n : {1, 2}) {
    EXPECT_EQ(g.line(12 + n, SplitRun::of(n, " Program OK ! ")), SplitRun::of(n, " Program OK ! "));
    EXPECT_EQ(g.line(18 + n, SplitRun::of(n, " Verify OK ! ")), SplitRun::of(n, " Verify OK ! "));
  }
  EXPECT_EQ(g.at(15, 41, 10), std::string(10, ' ')) << "socket 3 takes no part";
  EXPECT_EQ(g.at(21, 41, 10), std::string(10, ' ')) << "nor is it verified";
}

TEST(SplitProgram, AStubbornCellDropsItsSocketWithItsAddress) {
  SplitRun g("27c256:eprom,eprom+stuck=16.3,eprom,eprom", 0x00);
  g.run.keys.text(std::string(kSelect27256) + "2PY");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(14, 41, 27), "#2 Program error ! at 0010 ");
  EXPECT_EQ(g.run.attribute(14, 41), 79);
  for (int n : {1, 3, 4}) {
    EXPECT_EQ(g.line(12 + n, SplitRun::of(n, " Program OK ! ")), SplitRun::of(n, " Program OK ! "));
    EXPECT_EQ(g.line(18 + n, SplitRun::of(n, " Verify OK ! ")), SplitRun::of(n, " Verify OK ! "));
  }
  EXPECT_EQ(g.at(20, 41, 16), std::string(16, ' ')) << "the dropped socket is not verified";
}

TEST(SplitProgram, TwoPortionPanelShowsTwoRangesAndSums) {
  SplitRun g;
  g.run.keys.text(std::string(kSelect27256) + "L3\r");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(4, 54, 12), "  Divide 2  ");
  EXPECT_EQ(g.at(9, 62, 5), "08000") << "socket 2 from S";
  EXPECT_EQ(g.at(10, 62, 5), "0FFFF");
  EXPECT_EQ(g.at(13, 62, 5), "     ") << "no range for socket 3";
}

TEST(SplitProgram, SpeedMenuLevels) {
  SplitRun g;
  g.run.keys.text(std::string(kSelect27256) + "S2S1");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  // INTL after QUICK: 12.5 V, not the row's 12.75 V.
  EXPECT_EQ(g.at(1, 62, 14), "*PGMSPEED:INTL");
  EXPECT_EQ(g.at(2, 40, 11), "*VPP :12.5V");
  EXPECT_EQ(g.at(2, 60, 12), "  *VCP :6.0V");
}

TEST(SplitProgram, DisplayListsTheSocketAskedForInFiveDigitLines) {
  SplitRun g("27c256:eprom,eprom+notblank=7FF2,eprom,eprom");
  g.run.keys.text(std::string(kSelect27256) + "D2");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(23, 0, 73), "07FF0  FF FF 00 FF FF FF FF FF --FF FF FF FF FF FF FF FF ................");
  EXPECT_EQ(g.at(24, 0, 25), "Press any key to continue");
}

}  // namespace
