// cy7c330-pld whole on a simulated CY7C330: a jedutil file programmed, verified, read and
// saved back (LF-only lines); the TARGET ZONE's checksum; a blank check of a secured
// part; an architecture fuse that does not program, told by its macrocell pin.
#include <gtest/gtest.h>

#include "epld_fixture.hpp"
#include "sim/chips/cpld-jedec/cy7c33x.hpp"

namespace {

struct Cy330Run : epld_test::EpldRun<sim::chips::Cy33xChip> {
  explicit Cy330Run(const char* part) : EpldRun("cy7c330-pld", 17082, sim::chips::make_cy33x, part) {}
};

TEST(Cy7c330Program, TheTargetZoneShowsTheChecksumOfTheLoadedFile) {
  Cy330Run e("cy7c330");
  epld_test::target_zone_shows_the_files_checksum(e, 4);
}

TEST(Cy7c330Program, AJedutilFileIsProgrammedVerifiedReadAndSavedBackEqual) {
  Cy330Run e("cy7c330");
  epld_test::jedutil_round_trip(e, 6, {}, "\x02\n");
}

TEST(Cy7c330Program, ABlankCheckOfASecuredPartSaysSoAndReadsNothing) {
  Cy330Run e("cy7c330:blank+secured");
  e.until_keys_run_out("BY");
  EXPECT_EQ(e.at(13, 41, 35), "Security fuse has been programmed !");
  EXPECT_EQ(e.run.row_text(14, 41, 78).find("Ok"), std::string::npos);
}

TEST(Cy7c330Program, DisplayListsThePartInJedecForm) {
  Cy330Run e("cy7c330");
  e.fill_with([](std::size_t i) { return i == 17031 ? '1' : '0'; });
  e.until_keys_run_out("PY\x1b" "D");
  EXPECT_EQ(e.at(23, 0, 14), "L17028 0001000");
  EXPECT_EQ(e.at(23, 60, 2), "0*");  // the last architecture line: 54 fuses
  EXPECT_EQ(e.at(24, 0, 25), "Press any key to continue");
  e.run.expect_latches_idle();
}

TEST(Cy7c330Program, AnArchitectureFuseThatDoesNotProgramIsToldByItsMacrocellPin) {
  // Column-67 word 0 of half 1 (code 32), bit 6: fuse 17063, macrocell 14, term 0.
  Cy330Run e("cy7c330:blank+stuck=4320.6");
  e.fill_with([](std::size_t i) { return i == 17063 ? '1' : '0'; });
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(13, 41, 31), "  Error at architecture fuse of");
  EXPECT_EQ(e.at(14, 41, 18), "MACRO CELL Pin: 16");
  EXPECT_EQ(e.at(15, 41, 18), "CONTROL   TERM: C0");
  e.run.expect_latches_idle();
}

}  // namespace
