// atf22v10-pld whole on its simulated ISP parts: the boxed program, verify, blank-check,
// read and auto screens with fuse_result_msg, the ID check, and the architecture
// editor's fixed ATV750B fuse.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"
#include "sim/chips/pld/isp_gal.hpp"

namespace {

using frame_test::shows;
namespace keys = platform::keys;

constexpr const char* kGal22v10 = "e\n0\n1\n";  // maker LATTICE, ispGAL22V10/B
constexpr const char* kGds18 = "e\n0\n0\n";

// Writes the settings file and plugs the part before the program starts, since `start` runs only
// when `keys` is called. Tests may still change the chip's cells in between.
struct AtfRun {
  AtfRun(const char* settings, const char* part, std::function<char(std::size_t)> cell = {})
      : run("atf22v10-pld") {
    run.dir.write("atf22v10-pld.dat", settings);
    std::string error;
    auto made = sim::chips::make_isp_gal(part, error);
    EXPECT_TRUE(made) << error;
    // The pointer is taken before the move, which leaves `made` null. The programmer owns the chip
    // from then on; `chip` only observes it.
    chip = made.get();
    run.programmer.plug(std::move(made));
    if (cell) frame_test::fill_buffer_here(run, cell, 5892);
  }
  void keys(const char* text) {
    run.keys.text(text);
    // Running out of keys is the normal end of a run: the exception leaves the screen and buffers
    // as they stood for the checks.
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  frame_test::ProgramRun run;
  sim::chips::IspGalChip* chip = nullptr;
};

// Gives '1' at 0, 3, 6 and so on, and '0' elsewhere, so neither a blank nor a uniformly programmed
// part could match it.
char pattern(std::size_t i) { return i % 3 == 0 ? '1' : '0'; }

TEST(Atf22v10Program, ProgramThenVerifyShowOkAndGiveTheRowPulses) {
  AtfRun a(kGal22v10, "ispgal22v10", pattern);
  a.keys("PY");
  EXPECT_TRUE(shows(a.run, 12, "Programming array fuses now..."));
  EXPECT_TRUE(shows(a.run, 13, "  Ok"));
  EXPECT_TRUE(shows(a.run, 14, "Verifying array fuses now..."));
  EXPECT_TRUE(shows(a.run, 15, "  Ok"));
  EXPECT_EQ(a.chip->programmed_rows().size(), 46u);
  EXPECT_EQ(a.chip->cell(3, 0), pattern(3) == '1');
  frame_test::expect_supplies_off(a.run);
}

TEST(Atf22v10Program, TheReadyPromptShowsTheCursorBehindItWhileItWaits) {
  AtfRun a(kGal22v10, "ispgal22v10");
  // V without the Y leaves the program waiting at the prompt. The text starts in column 41 and is
  // 25 characters long, which puts the cursor in column 66.
  a.keys("V");
  EXPECT_TRUE(a.run.machine.cursor_visible());
  EXPECT_EQ(a.run.machine.cursor_row(), 11);
  EXPECT_EQ(a.run.machine.cursor_column(), 41 + int(std::string_view("Ready to verify (Y/<CR>)?").size()));
}

TEST(Atf22v10Program, ThePartOfTheOtherIdentifierIsRefusedBeforeAnyPulse) {
  AtfRun a(kGal22v10, "ispgal22v10:blank+id=71");
  a.keys("PY");
  EXPECT_TRUE(shows(a.run, 13, "Electronic ID error!"));
  // Both counters are checked, because an erase pulse on the wrong part would do harm just as a
  // programming pulse would.
  EXPECT_TRUE(a.chip->programmed_rows().empty());
  EXPECT_EQ(a.chip->erase_pulses(), 0);
  frame_test::expect_supplies_off(a.run);
}

TEST(Atf22v10Program, VerifyNamesTheUesFuseThatDiffers) {
  // The buffer differs from the part in this one fuse, the first of the last 64 (5892 - 5828), so
  // the address on the screen is unambiguous.
  AtfRun a(kGal22v10, "ispgal22v10", [](std::size_t i) { return i == 5828 ? '0' : '1'; });
  a.keys("VY");
  EXPECT_TRUE(shows(a.run, 13, "Error at UES fuse "));
  EXPECT_TRUE(shows(a.run, 14, "Address: 5828"));
}

TEST(Atf22v10Program, Gds18BlankCheckNamesTheArchitectureLineMacroCellAndAddress) {
  AtfRun a(kGds18, "ispgds18");
  // Cells count from 0 but the screen counts macro cells from 1, hence NO. 4 for bit 3.
  a.chip->set_cell(sim::chips::kIspGalArchRow + 2, 3, false);  // C1 bit 3
  a.keys("BY");
  EXPECT_TRUE(shows(a.run, 14, "Error at architecture fuse C1"));
  EXPECT_TRUE(shows(a.run, 15, "MACRO CELL NO.:  4"));
  EXPECT_TRUE(shows(a.run, 16, "Address: 178"));
}

TEST(Atf22v10Program, ReadFillsTheBufferAndLeavesRow13Empty) {
  AtfRun a(kGal22v10, "ispgal22v10");
  a.chip->set_cell(0, 0, false);  // fuse 0
  a.keys("RY");
  // Columns 41 to 78 inclusive are 38 characters. A read ends without the Ok that the other
  // operations show on this row.
  EXPECT_EQ(a.run.row_text(13, 41, 78), std::string(38, ' '));
  EXPECT_EQ(a.run.program->buffers().main.ReadBuffer(0), '0');
  EXPECT_EQ(a.run.program->buffers().main.ReadBuffer(44), '1');
}

TEST(Atf22v10Program, AutoOnTheIspGal22v10EndsWithTheSecurityStep) {
  AtfRun a(kGal22v10, "ispgal22v10", pattern);
  a.keys("AY");
  // Each step takes two rows, its message and then its result, so four steps put their Ok on the
  // odd rows 13 to 19.
  for (int row : {13, 15, 17, 19}) EXPECT_TRUE(shows(a.run, row, "  Ok")) << row;
  EXPECT_TRUE(a.chip->secured());
}

TEST(Atf22v10Program, AutoOfAProgrammedIspGds18ErasesFirstAndEndsAfterTheVerify) {
  AtfRun a(kGds18, "ispgds18", pattern);
  // One cleared cell makes the part not blank, which is what brings in the erase step.
  a.chip->set_cell(0, 0, false);
  a.keys("AY");
  EXPECT_TRUE(shows(a.run, 12, "Erasing now ..."));
  EXPECT_TRUE(shows(a.run, 13, "  Ok"));
  for (int row : {15, 17}) EXPECT_TRUE(shows(a.run, row, "  Ok")) << row;
  // The security message would be next, on row 18. The empty row and the unsecured chip together
  // show that the step was not run.
  EXPECT_EQ(a.run.row_text(18, 41, 78), std::string(38, ' '));
  EXPECT_FALSE(a.chip->secured());
}

TEST(Atf22v10Program, TheAtv750bArchitectureEditorKeepsFuse14394Intact) {
  frame_test::ProgramRun run("atf22v10-pld");
  run.dir.write("atf22v10-pld.dat", "e\n1\n2\n");  // ATMEL ATV750B/BL/BQ/BQL
  run.keys.text("43");
  for (int i = 0; i < 30; ++i) run.keys.key(keys::Right);  // 14364 + 30
  // The first 1 is typed at 14394 and refused, but the cursor still moves on to 14395. Two Lefts
  // then reach 14393, where a 1 is accepted.
  run.keys.text("1").key(keys::Left).key(keys::Left).text("1").key(keys::Esc).text("Q");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.program->buffers().main.ReadBuffer(14394), '0');
  EXPECT_EQ(run.program->buffers().main.ReadBuffer(14393), '1');
}

TEST(Atf22v10Program, ASettingsTypeBeyondItsMakersTypesIsNotTaken) {
  frame_test::ProgramRun run("atf22v10-pld");
  run.dir.write("atf22v10-pld.dat", "e\n0\n2\n");  // LATTICE has two types
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  // The maker's types are 0 and 1, so index 2 is out of range and the program falls back to type
  // 0, as the title line shows.
  EXPECT_EQ(run.program->selection().typno, 0);
  EXPECT_EQ(run.row_text(1, 40, 55), "* TYPE: ispGDS18");
  EXPECT_EQ(run.row_text(12, 0, 33), "P. Program         A. Auto(B&P&V) ");
}

TEST(Atf22v10Program, AnAtv750bFileWithItsSecurityFuseBlownLoadsItIntactAndSaysSo) {
  frame_test::ProgramRun run("atf22v10-pld");
  // The program is given the bare name "s.jed", so the run's directory must be the current one
  // while it loads.
  const frame_test::InDirectory here(run.dir.path());
  run.dir.write("atf22v10-pld.dat", "e\n1\n2\n");
  // F0 makes 0 the default, and the L field sets 14393 and 14394 to 1. Loading keeps the first and
  // turns 14394 back to 0, so the change touches that fuse alone.
  run.dir.write("s.jed", "\x02\nATV750B*\nQF14861*\nF0*\nL14393 11*\n\x03");
  run.keys.text("2").text("s.jed").key(keys::Enter);
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.program->buffers().main.ReadBuffer(14393), '1');
  EXPECT_EQ(run.program->buffers().main.ReadBuffer(14394), '0');
  EXPECT_TRUE(shows(run, 17, "Security Fuse (14394)      "));
  EXPECT_TRUE(shows(run, 18, "         is changed to '0'."));
}

}  // namespace
