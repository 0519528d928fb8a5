// The FX/EPX driver against simulated parts: program, read and verify close for a 4- and
// an 8-CFB class, each fuse lands in the part's cell at its row and position, failures
// are reported by CFB, product term, input line and macro cell, the identification
// check, the EPX880 erase (and one that never finishes), security, and a shot whose
// status never comes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "text_screen.hpp"
#include "epx/driver.hpp"
#include "epx/reports.hpp"
#include "epx_rig.hpp"

namespace {

using epx_test::EpxRig;

// Fuses that the part stores (not those carried in the file only).
bool stored(const epx::Geometry& g, std::uint32_t f) {
  if (f >= g.use_first()) return true;
  const std::uint32_t o = f % epx::kCfbFuses;
  return o < epx::kArrayFuses || (o >= epx::kMacroFirst && o < epx::kCfbArchFirst + epx::kCfbArchFuses);
}

struct Screen : device_test::TextScreen {
  Screen() : TextScreen("epx780-cpld") {}
};

TEST(EpxDriver, ProgramReadAndVerifyCloseForFourAndEightCfbClasses) {
  struct Case {
    int type;
    const char* part;
  };
  for (const Case& c : {Case{0, "epx780"}, Case{1, "epx740"}, Case{6, "epx740-68"}, Case{11, "epx880q"}}) {
    SCOPED_TRACE(c.part);
    EpxRig rig(c.type, c.part);
    const epx::Geometry g = rig.driver->geometry();
    const std::vector<std::uint8_t> want = rig.random_image(unsigned(c.type) + 1);
    ASSERT_EQ(rig.driver->progop(want), 0);
    EXPECT_FALSE(rig.chip->powered());
    std::vector<std::uint8_t> read = rig.image('x');
    ASSERT_EQ(rig.driver->readop(read, 'R'), 0);
    for (std::uint32_t f = 0; f < g.total(); ++f)
      if (stored(g, f)) { ASSERT_EQ(read[f], want[f]) << "fuse " << f; }
    std::vector<std::uint8_t> work = rig.image();
    EXPECT_EQ(rig.driver->verifyop(work, want), 0);
  }
}

TEST(EpxDriver, FusesLandInThePartsCellsByTheWordMap) {
  EpxRig rig(0, "epx780");
  std::vector<std::uint8_t> want = rig.image();
  // CFB 3 (odd CFB of pair 1): product term 31 input 5 is position 38 of row 6; the
  // column of terms 67-73 packs 7 a row (fuse 3216 + 7 (r - 1) + x - 67); macro-cell
  // fuse 3675 is row 49 position 10; CFB architecture fuse 3882 row 50 position 31; the
  // USE fuse 75 c + x is row 54 position x.
  const std::uint32_t cfb3 = 3 * epx::kCfbFuses;
  for (std::uint32_t f : {cfb3 + 31 * 48 + 5, cfb3 + 3216 + 7 * 2 + 4, cfb3 + 3675, cfb3 + 3882,
                          8 * epx::kCfbFuses + 75 * 3 + 12})
    want[f] = '1';
  ASSERT_EQ(rig.driver->progop(want), 0);
  EXPECT_TRUE(rig.chip->cell(3, 6, 38));
  EXPECT_TRUE(rig.chip->cell(3, 3, 71));
  EXPECT_TRUE(rig.chip->cell(3, 49, 10));
  EXPECT_TRUE(rig.chip->cell(3, 50, 31));
  EXPECT_TRUE(rig.chip->cell(3, 54, 12));
  int programmed = 0;
  for (int c = 0; c < 8; ++c)
    for (int r = 1; r <= 54; ++r)
      for (int x = 0; x < 75; ++x) programmed += rig.chip->cell(c, r, x);
  EXPECT_EQ(programmed, 5);
  // Every word is sent, also with both data words 0: 4 pairs x 54 rows x 5 groups.
  EXPECT_EQ(rig.chip->program_pulses(), 4 * 54 * 5);
}

TEST(EpxDriver, FailuresAreReportedByCfbProductTermInputAndMacroCell) {
  struct Case {
    const char* part;
    std::uint32_t fuse;
    int code, cfb;
    std::uint32_t pos, sub;
    std::vector<std::pair<int, std::string>> lines;  // rows from 14, column 41
  };
  const std::vector<Case> cases = {
      // Row 6 position 38 of CFB 5: product term 31, input 5.
      {"epx780:blank+stuck=506.38", 5 * 3888 + 31 * 48 + 5, 1, 5, 31, 5,
       {{14, "  Error at CFB5 "}, {15, "  Product term : 031 "}, {16, "  Input   line : 005 "}}},
      // Row 49 position 10 of CFB 2: macro-cell fuse 0, macro cell 9, its fuse 1.
      {"epx780:blank+stuck=249.10", 2 * 3888 + 3675, 2, 2, 9, 1,
       {{14, "  Error at CFB2 "}, {15, "  MACRO CELL NO. 9 "}, {16, "  Error at 1 fuse "}}},
      {"epx780:blank+stuck=150.35", 3888 + 3885, 3, 1, 10, 0,
       {{15, "  Error at CFB1 architecture "}, {16, "  NO. 11"}}},
      {"epx780:blank+stuck=754.74", 8 * 3888 + 7 * 75 + 74, 4, 0, 599, 0,
       {{14, "  Error at USE fuse of"}, {15, "  NO. 600"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    EpxRig rig(0, c.part);
    std::vector<std::uint8_t> want = rig.image();
    want[c.fuse] = '1';
    ASSERT_EQ(rig.driver->progop(want), 0);
    std::vector<std::uint8_t> work = rig.image();
    ASSERT_EQ(rig.driver->verifyop(work, want), c.code);
    EXPECT_EQ(rig.driver->failure().cfb, c.cfb);
    EXPECT_EQ(rig.driver->failure().pos, c.pos);
    EXPECT_EQ(rig.driver->failure().sub, c.sub);
    Screen s;
    epx::fuse_error_cfb(s.console, 14, 41, c.code, rig.driver->failure());
    for (const auto& [row, text] : c.lines) EXPECT_EQ(s.text(row, 41, int(text.size())), text);
    EXPECT_EQ(s.machine.screen_cell(c.lines.front().first, 41).attribute, 0x4F);
  }
}

TEST(EpxDriver, TheIdentificationIsCheckedForClassesZeroAndThreeOnly) {
  {
    EpxRig rig(0, "epx780:blank+id=BB001108");
    EXPECT_EQ(rig.driver->progop(rig.image()), epx::kWrongDevice);
    EXPECT_EQ(rig.chip->program_pulses(), 0);
    rig.driver->id_check_off = true;
    EXPECT_EQ(rig.driver->blankop(*std::make_unique<std::vector<std::uint8_t>>(rig.image())), 0);
  }
  {
    EpxRig rig(1, "epx740:blank+id=12345678");
    std::vector<std::uint8_t> work = rig.image();
    EXPECT_EQ(rig.driver->blankop(work), 0);
  }
  Screen s;
  epx::fuse_error_cfb(s.console, 14, 41, epx::kWrongDevice, {});
  EXPECT_EQ(s.text(22, 41, 18), " incorrect Device ");
}

TEST(EpxDriver, AnEpx880IsErasedBeforeProgrammingAndBlankAfterAnErase) {
  EpxRig rig(10, "epx880:programmed");
  std::vector<std::uint8_t> work = rig.image();
  EXPECT_EQ(rig.driver->blankop(work), epx::kArrayError);
  EXPECT_EQ(rig.driver->eraseop(), 0);
  EXPECT_EQ(rig.chip->erases(), 1);
  EXPECT_EQ(rig.driver->blankop(work), 0);
  const std::vector<std::uint8_t> want = rig.random_image(7);
  ASSERT_EQ(rig.driver->progop(want), 0);
  EXPECT_EQ(rig.chip->erases(), 2);
  EXPECT_EQ(rig.driver->verifyop(work, want), 0);
}

TEST(EpxDriver, AnEraseThatNeverFinishesFailsTheProgramOperation) {
  EpxRig rig(10, "epx880:blank+noerase");
  EXPECT_EQ(rig.driver->eraseop(), epx::kEraseNotFinished);
  EXPECT_EQ(rig.driver->progop(rig.random_image(3)), epx::kEraseUnfinished);
  EXPECT_EQ(rig.chip->program_pulses(), 0);
  Screen s;
  epx::fuse_error_cfb(s.console, 13, 41, epx::kEraseUnfinished, {});
  EXPECT_EQ(s.text(13, 41, 22), "  Erase not finished !");
}

TEST(EpxDriver, OnlyTheEpx880Erases) {
  EpxRig rig(0, "epx780");
  EXPECT_EQ(rig.driver->eraseop(), epx::kWrongDevice);
  EXPECT_FALSE(rig.chip->powered());
}

TEST(EpxDriver, AShotWhoseStatusNeverComesStopsProgramming) {
  EpxRig rig(0, "epx780:blank+nostatus");
  EXPECT_EQ(rig.driver->progop(rig.image()), epx::kFailed);
  EXPECT_EQ(rig.chip->program_pulses(), 25);
  EXPECT_FALSE(rig.chip->powered());
}

TEST(EpxDriver, SecurityCountsOnlyWhenThePartReadsAsASecuredPart) {
  {
    EpxRig rig(0, "epx780");
    const std::vector<std::uint8_t> want = rig.random_image(11);
    ASSERT_EQ(rig.driver->progop(want), 0);
    std::vector<std::uint8_t> work = rig.image();
    EXPECT_EQ(rig.driver->secure(work, want), 0);
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(rig.chip->secured(p));
    EXPECT_NE(rig.driver->verifyop(work, want), 0);
  }
  {
    // No part: TDO floats high and every fuse reads 1, which is no secured part.
    EpxRig rig(1, "");
    std::vector<std::uint8_t> work = rig.image();
    EXPECT_EQ(rig.driver->secure(work, rig.image()), epx::kFailed);
  }
}

}  // namespace
