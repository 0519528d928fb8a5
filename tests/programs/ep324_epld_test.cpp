// ep324-epld whole on a simulated 5AC324: a jedutil file programmed, verified, read and
// saved back through both array halves; "  OK" for its result 4; a wrong part; row 112's
// compare; the key that finds no security fuse.
#include <gtest/gtest.h>

#include "epld_fixture.hpp"
#include "sim/chips/cpld-jedec/ep324.hpp"

namespace {

struct Ep324Run : epld_test::EpldRun<sim::chips::Ep324Chip> {
  explicit Ep324Run(const char* part) : EpldRun("ep324-epld", 47493, sim::chips::make_ep324, part) {}
};

TEST(Ep324Program, TheTargetZoneShowsTheChecksumOfTheLoadedFile) {
  Ep324Run e("ep324");
  epld_test::target_zone_shows_the_files_checksum(e, 11);
}

TEST(Ep324Program, AJedutilFileIsProgrammedVerifiedReadAndSavedBackEqual) {
  Ep324Run e("ep324");
  epld_test::jedutil_round_trip(e, 12);
}

TEST(Ep324Program, ProgramShowsOkForItsSuccessAndIncorrectDeviceForAWrongPart) {
  Ep324Run good("ep324");
  good.fill_with([](std::size_t i) { return i == 0 || i == 47300 || i == 47492 ? '1' : '0'; });
  good.until_keys_run_out("PY");
  EXPECT_EQ(good.at(13, 41, 4), "  OK");
  EXPECT_EQ(good.at(15, 41, 4), "  OK");

  Ep324Run wrong("ep324:blank+id=48");
  wrong.until_keys_run_out("PY");
  EXPECT_EQ(wrong.at(22, 41, 18), " incorrect Device ");
  EXPECT_EQ(wrong.chip().program_pulses(), 0);
  wrong.run.expect_latches_idle();
}

// Row 112, column 0 holds shared product terms only: its bit 6, no cell, is not compared.
TEST(Ep324Program, Row112ColumnZeroIsNotComparedOnABitItDoesNotCarry) {
  Ep324Run e("ep324");
  e.fill_with([](std::size_t i) { return i == 120 * 384 ? '1' : '0'; });
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(13, 41, 4), "  OK");
  EXPECT_EQ(e.chip().word(112, 0) & 0x001, 0x001u);
}

TEST(Ep324Program, AStuckArchitectureCellIsReportedByItsFuse) {
  // Row 32, column 14, bit 0: architecture bit 0 of macro cell 1, fuse 47288.
  Ep324Run e("ep324:blank+stuck=4110.0");
  e.fill_with([](std::size_t i) { return i == 47288 ? '1' : '0'; });
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(13, 41, 10), "  Error at");
  EXPECT_EQ(e.at(14, 41, 21), "  Architecture fuses ");
  EXPECT_EQ(e.at(15, 41, 18), "  Address  : 47288");
}

TEST(Ep324Program, TheSecurityKeySaysThereIsNoSecurityFuse) {
  Ep324Run e("ep324");
  e.until_keys_run_out("S");
  EXPECT_EQ(e.at(11, 41, 30), "There is no security fuse here");
  EXPECT_EQ(e.at(13, 41, 28), "Press any key to continue...");
  EXPECT_EQ(e.chip().program_pulses(), 0);
}

}  // namespace
