// epx780-cpld whole on a simulated FX/EPX part: a jedutil file programmed, verified, read
// and saved back; the fuse menu of a 4- and an 8-CFB type and the array editor's R; the
// ERASE screen on an EPX880 and on another part; an erase that never finishes fails
// PROGRAM; the unchecked identification of the FX740 types is said.
#include <gtest/gtest.h>

#include "epld_fixture.hpp"
#include "sim/chips/cpld-jedec/epx.hpp"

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

// CFB 1's macro-cell fuses in blocks of five under the macro cell they belong to, two
// pages; Up from the first fuse of page 1 goes to its last, the CFB's fuse 3874.
TEST(Epx780Program, TheMacroCellEditorShowsLabelledBlocksOnTwoPages) {
  EpxRun e("epx780");
  e.until_keys_run_out("4A");
  EXPECT_EQ(e.at(1, 19, 40), " EDIT CFB1 MACROCELL ARCHITECTURE FUSES ");
  const std::string_view address = " Address: 7563        <no> ---> MACRO CELL number      ";
  EXPECT_EQ(e.at(2, 0, address.size()), address);
  const struct {
    int row, column;
    const char* text;
  } page0[] = {{3, 51, " Symble : 0=intact,   1=blow "}, {1, 0, "       "}, {4, 5, "<09>"}, {4, 32, "<09>"}, {4, 41, "<08>"}, {11, 5, "<07>"}, {18, 68, "<04>"},
               {5, 4, "NLoA-"}, {5, 13, " OE1-"}, {9, 31, " CP0-"}, {12, 40, "NLoA-"}, {5, 9, "0"}},
    page1[] = {{4, 5, "<03>"}, {11, 68, "<00>"}, {16, 67, " CP0-"}};
  for (const auto& t : page0) EXPECT_EQ(e.at(t.row, t.column, std::string_view(t.text).size()), t.text) << t.row << "," << t.column;

  EpxRun paged("epx780");
  paged.run.keys.text("4A").key(keys::PgDn);
  paged.until_keys_run_out("");
  for (const auto& t : page1) EXPECT_EQ(paged.at(t.row, t.column, std::string_view(t.text).size()), t.text) << t.row << "," << t.column;
  EXPECT_EQ(paged.run.row_text(18, 0, 79), std::string(80, ' ')) << "page 1 has two rows of blocks";

  EpxRun edited("epx780");
  edited.run.keys.text("4A").key(keys::PgDn).key(keys::Up).text("1").key(keys::Esc).text("QQ");
  edited.run.start();
  const console::Buffer& b = edited.run.program->buffers().main;
  EXPECT_EQ(char(b.ReadBuffer(3888 + 3874)), '1');
  EXPECT_EQ(char(b.ReadBuffer(3888 + 3873)), '0');
  EXPECT_EQ(char(b.ReadBuffer(3888 + 3875)), '0');
}

// CFB 1's 11 fuses after "Cursor Address" with their first fuse number, the fuse at the
// cursor beside them.
TEST(Epx780Program, TheCfbArchitectureEditorIsABitEditorInItsWindow) {
  EpxRun e("epx780");
  e.run.keys.text("4I").key(keys::Right).key(keys::Right).text("1");
  e.until_keys_run_out("");
  EXPECT_EQ(e.at(19, 22, 30), " EDIT CFB1 ARCHITECTURE FUSES ");
  EXPECT_EQ(e.run.attribute(19, 51), 0x1F);
  EXPECT_EQ(e.at(20, 11, 40), " Current 11 Architecture bits fuse here ");
  EXPECT_EQ(e.at(21, 32, 11), "123456789AB");
  EXPECT_EQ(e.at(22, 11, 32), "Cursor Address  7763:00100000000");
  EXPECT_EQ(e.at(22, 45, 5), " 7766");
  EXPECT_EQ(e.at(23, 11, 29), " Symble : 0=intact,   1=blow ");

  EpxRun edited("epx780");
  edited.run.keys.text("4I").key(keys::Right).key(keys::Right).text("1").key(keys::Esc).text("QQ");
  edited.run.start();
  EXPECT_EQ(char(edited.run.program->buffers().main.ReadBuffer(7765)), '1');
}

TEST(Epx780Program, TheEraseScreenErasesAnEpx880AndRefusesAnotherPart) {
  EpxRun other("epx780");
  other.until_keys_run_out("EY");
  EXPECT_EQ(other.at(22, 41, 18), " incorrect Device ");
  EXPECT_EQ(other.at(11, 41, 24), "Ready to Erase (Y/<CR>)?") << "asked again";
  EXPECT_EQ(other.at(13, 41, 10), std::string(10, ' ')) << "no erase, no blank check";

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
