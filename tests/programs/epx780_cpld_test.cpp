// epx780-cpld whole on a simulated FX/EPX part: a jedutil file programmed, verified, read
// and saved back; the fuse menu of a 4- and an 8-CFB type and the array editor's R; the
// ERASE screen on an EPX880 and on another part; an erase that never finishes fails
// PROGRAM; the unchecked identification of the FX740 types is said.
#include <gtest/gtest.h>

#include "epld_fixture.hpp"
#include "sim/chips/epx.hpp"

namespace {

namespace keys = platform::keys;

constexpr std::size_t kTotal8 = 31704;

struct EpxRun : epld_test::EpldRun<sim::chips::EpxChip> {
  explicit EpxRun(const char* part, std::size_t total = kTotal8)
      : EpldRun("epx780-cpld", total, sim::chips::make_epx, part) {}
  bool shows(std::string_view text) const {
    for (int r = 0; r < 25; ++r)
      if (run.row_text(r).find(text) != std::string::npos) return true;
    return false;
  }
};

TEST(Epx780Program, TheTargetZoneShowsTheChecksumOfTheLoadedFile) {
  EpxRun e("epx780");
  epld_test::target_zone_shows_the_files_checksum(e, 5);
}

TEST(Epx780Program, AJedutilFileIsProgrammedVerifiedReadAndSavedBackEqual) {
  EpxRun e("epx780");
  // The read brings back every fuse but the 77 of each CFB carried in the file only.
  epld_test::jedutil_round_trip(e, 9, [](std::size_t f) {
    const std::size_t o = f % 3888;
    return f >= 8 * 3888 || o < 3600 || (o >= 3675 && o < 3886);
  });
}

TEST(Epx780Program, TheFuseMenuEndsWithTheUseEditorOfItsCfbCount) {
  EpxRun eight("epx780");
  eight.until_keys_run_out("4");
  EXPECT_TRUE(eight.shows("P. edit UES  fuse"));
  EXPECT_TRUE(eight.shows("(3) edit CFB X architecture fuse"));
  EXPECT_FALSE(eight.shows("D. edit UES  fuse"));
  EXPECT_EQ(eight.at(22, 0, 17), "Select function ?");

  EpxRun four("epx740", 15852);
  four.run.keys.text("T01\r\r");
  four.until_keys_run_out("4");
  EXPECT_TRUE(four.shows("D. edit UES  fuse"));
  EXPECT_TRUE(four.shows("C. edit CFB 3 architecture fuse"));
  EXPECT_FALSE(four.shows("P. edit UES  fuse"));
}

// R inverts the CFB's 3600 array fuses and nothing else; twice it restores them.
TEST(Epx780Program, RInTheArrayEditorInvertsTheCfbsArrayAndTwiceRestoresIt) {
  const auto pattern = [](std::size_t i) { return i % 3 == 0 ? '1' : '0'; };
  for (const char* presses : {"R", "RR"}) {
    SCOPED_TRACE(presses);
    EpxRun e("epx780");
    e.fill_with(pattern);
    e.run.keys.text("42").text(presses).key(keys::Esc).text("QQ");
    e.run.start();
    const console::Buffer& b = e.run.program->buffers().main;
    const bool once = std::string_view(presses) == "R";
    for (std::uint32_t f = 0; f < kTotal8; ++f) {
      const bool in_cfb1_array = f >= 3888 && f < 3888 + 3600;
      const char want = in_cfb1_array && once ? (pattern(f) == '1' ? '0' : '1') : pattern(f);
      ASSERT_EQ(char(b.ReadBuffer(f)), want) << "fuse " << f;
    }
  }
}

TEST(Epx780Program, TheEraseScreenErasesAnEpx880AndRefusesAnotherPart) {
  EpxRun other("epx780");
  other.until_keys_run_out("EY");
  EXPECT_EQ(other.at(22, 41, 18), " incorrect Device ");

  EpxRun e("epx880:programmed");
  e.run.keys.text("M1\rT10\r\r");
  e.until_keys_run_out("EY");
  EXPECT_EQ(e.at(13, 41, 10), " Erase  Ok");
  EXPECT_EQ(e.at(15, 41, 4), "  Ok");
  EXPECT_EQ(e.chip().erases(), 1);
}

TEST(Epx780Program, AnEpx880WhoseEraseNeverFinishesFailsProgram) {
  EpxRun e("epx880:blank+noerase");
  e.run.keys.text("M1\rT10\r\r");
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(13, 41, 22), "  Erase not finished !");
  EXPECT_EQ(e.chip().program_pulses(), 0);

  EpxRun screen("epx880:blank+noerase");
  screen.run.keys.text("M1\rT10\r\r");
  screen.until_keys_run_out("EY");
  EXPECT_EQ(screen.at(13, 41, 22), "  Erase not finished !");
  EXPECT_FALSE(screen.shows(" Erase  Ok"));
}

TEST(Epx780Program, AMacroCellFuseThatWillNotProgramIsReportedByCfbAndMacroCell) {
  // Row 49 position 14 of CFB 6 is macro-cell fuse 20: macro cell 8, its fuse 1.
  EpxRun e("epx780:blank+stuck=649.14");
  e.fill_with([](std::size_t i) { return i == 6 * 3888 + 3675 + 20 ? '1' : '0'; });
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(15, 41, 16), "  Error at CFB6 ");
  EXPECT_EQ(e.at(16, 41, 19), "  MACRO CELL NO. 8 ");
}

TEST(Epx780Program, AnFx740TypeSaysItsIdentificationIsNotChecked) {
  EpxRun e("epx740:blank+id=00000000", 15852);
  e.run.keys.text("T01\r\r");
  e.until_keys_run_out("BY");
  EXPECT_TRUE(e.shows("ID of this type is not checked")) << [&] {
    std::string all;
    for (int r = 0; r < 25; ++r) all += e.run.row_text(r) + "\n";
    return all;
  }();
  EXPECT_TRUE(e.shows("  Ok"));
}

}  // namespace
