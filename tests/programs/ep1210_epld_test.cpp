// ep1210-epld whole on a simulated EP1210: a jedutil file programmed, verified, read and
// saved back; a failing turbo fuse; an all-"0" map in an empty socket.
#include <gtest/gtest.h>

#include "epld_fixture.hpp"
#include "sim/chips/cpld-jedec/ep1210.hpp"

namespace {

struct Ep1210Run : epld_test::EpldRun<sim::chips::Ep1210Chip> {
  explicit Ep1210Run(const char* part) : EpldRun("ep1210-epld", 15147, sim::chips::make_ep1210, part) {}
};

TEST(Ep1210Program, TheTargetZoneShowsTheChecksumOfTheLoadedFile) {
  Ep1210Run e("ep1210");
  epld_test::target_zone_shows_the_files_checksum(e, 8);
}

TEST(Ep1210Program, AJedutilFileIsProgrammedVerifiedReadAndSavedBackEqual) {
  Ep1210Run e("ep1210");
  epld_test::jedutil_round_trip(e, 5);
}

TEST(Ep1210Program, AFailingTurboFuseIsAnArchitectureFuseWithItsNumber) {
  // Cell 41 (fuse 15145): column 63, row code 10h, bit 5.
  Ep1210Run e("ep1210:blank+stuck=1087.5");
  e.fill_with([](std::size_t i) { return i == 15145 ? '1' : '0'; });
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(13, 41, 10), "  Error at");
  EXPECT_EQ(e.at(14, 41, 21), "  Architecture fuses ");
  EXPECT_EQ(e.at(15, 41, 18), "  Address  : 15145");
  e.run.expect_latches_idle();
}

// With no fuse "1" nothing is programmed, and nothing tells whether a part is there.
TEST(Ep1210Program, AnAllZeroMapIsNotReportedAsProgrammed) {
  Ep1210Run e(nullptr);
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(13, 41, 29), "  Nothing programmed: no fuse");
  EXPECT_EQ(e.run.row_text(14, 41, 44).find("Ok"), std::string::npos);
}

}  // namespace
