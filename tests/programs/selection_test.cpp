#include <gtest/gtest.h>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;
namespace keys = platform::keys;

// Runs the script; without a quit the run ends when the keys do, with the screen as the
// last key left it.
void run_to_end(ProgramRun& run) { EXPECT_THROW(run.start(), platform::KeysExhausted); }

std::string trimmed(const ProgramRun& run, int row, int first = 0) {
  std::string s = run.row_text(row, first);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

TEST(Tms370Selection, TypeMenuShowsTheChoiceWhileOpenAndAfterTheRedraw) {
  ProgramRun open("tms370-mcu");
  open.keys.text("T5\r");
  run_to_end(open);
  EXPECT_EQ(open.row_text(10, 10, 25), "  TYPE SELECT : ");
  EXPECT_EQ(open.row_text(11, 1, 15), " 0. TMS370C710A");
  EXPECT_EQ(open.row_text(16, 1, 15), " 5. TMS370C610A");
  EXPECT_EQ(trimmed(open, 0, 40), "*Mfr.: TI");
  EXPECT_EQ(trimmed(open, 1, 40), "*TYPE: TMS370C610A");
  EXPECT_EQ(open.attribute(1, 79), 0x1F);
  EXPECT_EQ(open.row_text(2, 0, 25), "Adaptor:TMA-370CX1X/-PL   ");
  EXPECT_EQ(open.row_text(3, 0, 35), "Please use adaptor: TMA-370CX1X/-PL ");
  EXPECT_EQ(open.attribute(3, 0), 0x4F);
  EXPECT_EQ(open.attribute(3, 38), 0x4F);
  const shell::ZoneGlobals& z = open.program->zones();
  EXPECT_EQ(z.Choice, 1);
  EXPECT_EQ(z.bufstart, 0x7000u);
  EXPECT_EQ(z.bufend, 0x7FFFu);

  ProgramRun left("tms370-mcu");
  left.keys.text("T1\r").key(keys::Esc);
  run_to_end(left);
  EXPECT_EQ(trimmed(left, 1, 40), "*TYPE: TMS370C742A");
  EXPECT_EQ(left.row_text(2, 0, 26), "Adaptor:TMA-370CX4X/-SD/-PL");
  EXPECT_EQ(left.row_text(2, 32, 36), "V3.00");
  EXPECT_EQ(left.row_text(3, 0, 38), std::string(39, ' '));  // the redraw writes the line, not the prompt
  EXPECT_EQ(left.row_text(14, 0, 34), "P. Program         A. Auto(B&E&P&V)");
}

TEST(Tms370Selection, EpromOnlyTypeChangesTheMenuAndSurvivesARestart) {
  ProgramRun first("tms370-mcu");
  first.keys.text("T5\r").key(keys::Esc).text("Q");
  ASSERT_EQ(first.start().exit_code, 0);
  EXPECT_EQ(first.dir.read("tms370-mcu.dat"), "E\n0\n5\n0\n");

  ProgramRun again("tms370-mcu");
  again.dir.write("tms370-mcu.dat", *first.dir.read("tms370-mcu.dat"));
  again.keys.text("e");  // no erase for an EPROM-only type: no redraw either
  run_to_end(again);
  EXPECT_EQ(trimmed(again, 1, 40), "*TYPE: TMS370C610A");
  EXPECT_EQ(again.row_text(2, 0, 22), "Adaptor:TMA-370CX1X/-PL");
  EXPECT_EQ(trimmed(again, 14), "P. Program         A. Auto(B&P&V)");
  EXPECT_EQ(trimmed(again, 16), "C. Compare");
}

TEST(Tms370Selection, MakerMenuReappliesTheRememberedTypeAndResetsTheZone) {
  ProgramRun run("tms370-mcu");
  run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Blank, [](shell::Program& q) { q.zones().bufstart_EE = 0x1E80; });
  };
  run.keys.text("T4\r").key(keys::Esc).text("BM0\r");
  run_to_end(run);
  EXPECT_EQ(run.row_text(10, 45, 60), "  Mfr. SELECT : ");
  EXPECT_EQ(run.row_text(11, 41, 46), " 0. TI");
  EXPECT_EQ(run.row_text(21, 41, 65), "  <CR> back to main menu.");
  EXPECT_EQ(run.row_text(22, 41, 57), "SELECT NUMBER ?  ");  // asked again
  EXPECT_EQ(trimmed(run, 1, 40), "*TYPE: TMS370C756A");
  EXPECT_EQ(run.program->zones().Choice, 0);
  EXPECT_EQ(run.program->zones().bufstart_EE, 0x1E00u);
  EXPECT_EQ(run.program->zones().bufend_E, 0x7FFFu);
  EXPECT_EQ(run.program->selection().TypeCurrent[0], 4);
}

TEST(Tms370Selection, SettingsNamingATypeBeyondTheTableLeaveTheFirstType) {
  ProgramRun run("tms370-mcu");
  run.dir.write("tms370-mcu.dat", "E\n0\n6\n0\n");
  run_to_end(run);
  EXPECT_EQ(run.program->selection().typno, 0);
  EXPECT_EQ(trimmed(run, 1, 40), "*TYPE: TMS370C710A");
  EXPECT_EQ(run.program->zones().bufstart_EE, 0x1F00u);
  EXPECT_EQ(run.program->zones().bufstart_E, 0x7000u);
}

TEST(Gal16v8Selection, MakersKeepTheirOwnTypes) {
  ProgramRun run("gal16v8-pld");
  // NS, its type 1; LATTICE (type 0); back to NS: type 1 again.
  run.keys.text("M2").key(keys::Esc).text("T1\r").key(keys::Esc).text("M0");
  run.keys.key(keys::Esc);
  run.keys.text("M2");
  run_to_end(run);
  EXPECT_EQ(run.row_text(10, 45, 59), " Mfr. SELECT : ");
  EXPECT_EQ(run.row_text(11, 41, 50), "0. LATTICE");
  EXPECT_EQ(run.row_text(14, 41, 47), "3. VLSI");
  EXPECT_EQ(trimmed(run, 0, 40), "* Mfr.: NS");
  EXPECT_EQ(trimmed(run, 1, 40), "* TYPE: GAL16V8A/QS/GAL16V8-7/-10");
  EXPECT_EQ(run.program->selection().TypeCurrent, (std::vector<std::int16_t>{0, 0, 1, 0}));
}

TEST(Gal16v8Selection, TypeMenuAtItsRowsAndTheChoiceSurvivesARestart) {
  ProgramRun open("gal16v8-pld");
  open.keys.text("M1").key(keys::Esc).text("T");
  run_to_end(open);
  EXPECT_EQ(open.row_text(8, 45, 59), " TYPE SELECT : ");
  EXPECT_EQ(open.row_text(9, 41, 50), "00.GAL16V8");
  EXPECT_EQ(open.row_text(10, 41, 60), "01.GAL16V8A/AS/GAL16");
  EXPECT_EQ(open.row_text(21, 41, 63), "<CR> back to main menu.");
  EXPECT_EQ(open.row_text(22, 41, 56), "SELECT NUMBER ? ");

  ProgramRun first("gal16v8-pld");
  first.keys.text("M1").key(keys::Esc).text("T1\r").key(keys::Esc).text("Q");
  ASSERT_EQ(first.start().exit_code, 0);
  ProgramRun again("gal16v8-pld");
  again.dir.write("gal16v8-pld.dat", *first.dir.read("gal16v8-pld.dat"));
  run_to_end(again);
  EXPECT_EQ(trimmed(again, 0, 40), "* Mfr.: SGS-THOMSON");
  EXPECT_EQ(trimmed(again, 1, 40), "* TYPE: GAL16V8A/AS/GAL16AS");
}

TEST(Gal16v8Selection, BadAnswersAndStaleSettingsChangeNothing) {
  ProgramRun run("gal16v8-pld");
  run.dir.write("gal16v8-pld.dat", "E\n3\n1\n");  // VLSI has one type
  run.keys.text("T2\r9\r").key(keys::Esc).text("M4A");
  run_to_end(run);
  EXPECT_EQ(run.program->selection().mfgno, 3);
  EXPECT_EQ(run.program->selection().typno, 0);
  EXPECT_EQ(trimmed(run, 0, 40), "* Mfr.: VLSI");
  EXPECT_EQ(trimmed(run, 1, 40), "* TYPE: VP16V8");
}

TEST(Xc9500Selection, TypeMenuListsTwoDigitNumbersInColumnTwoFromRowEleven) {
  ProgramRun open("cpld-xc9500");
  open.keys.text("T6\r");
  run_to_end(open);
  EXPECT_EQ(open.row_text(10, 10, 24), " TYPE SELECT : ");
  EXPECT_EQ(open.attribute(10, 10), 0x1F);
  EXPECT_EQ(open.row_text(11, 1, 24), " 00.XC9536/F  (PLCC  44)");
  EXPECT_EQ(open.row_text(17, 2, 24), "06.XC9572/F  (PLCC  44)");
  EXPECT_EQ(open.row_text(18, 2, 24), "07.XC9572/F  (PLCC  84)");
  EXPECT_EQ(open.row_text(19, 1, 78), std::string(78, ' '));  // eight types: the column ends at row 18
  EXPECT_EQ(open.row_text(21, 1, 25), "  <CR> back to main menu.");
  EXPECT_EQ(open.row_text(22, 1, 17), "  SELECT NUMBER ?");
  EXPECT_EQ(trimmed(open, 1, 40), "* TYPE : XC9572/F  (PLCC  44)");
}

TEST(Eprom32Selection, MakerAndTypeMenusShowTheSpeedVoltagesAndPins) {
  ProgramRun run("eprom-32pin");
  run.keys.text("M16\r");
  run_to_end(run);
  EXPECT_EQ(run.row_text(10, 10, 24), " Mfr. SELECT : ");
  EXPECT_EQ(run.row_text(11, 1, 11), "00. GENERAL");
  EXPECT_EQ(run.row_text(11, 30, 37), "09. MXIC");
  EXPECT_EQ(run.row_text(11, 60, 67), "18. SONY");
  EXPECT_EQ(run.row_text(21, 1, 26), "   <CR> back to main menu.");
  EXPECT_EQ(run.row_text(0, 40, 53), "*Mfr.: TOSHIBA");
  EXPECT_EQ(trimmed(run, 0, 61), "*PGMSPEED: QUICK");
  EXPECT_EQ(run.row_text(1, 40, 54), "*TYPE: 54/H1000");
  EXPECT_EQ(trimmed(run, 1, 63), "(BYTE WIDE)");
  EXPECT_EQ(run.row_text(2, 40, 52), "*VPP : 12.75V");
  EXPECT_EQ(trimmed(run, 2, 61), "*VCP : 6.25V");

  ProgramRun type("eprom-32pin");
  type.keys.text("M16\r").key(keys::Esc).text("T9\r");
  run_to_end(type);
  EXPECT_EQ(type.row_text(10, 10, 26), "   TYPE SELECT : ");
  EXPECT_EQ(type.row_text(11, 1, 19), " 0.54/H1000  12.75V");
  EXPECT_EQ(type.row_text(11, 30, 46), " 9.578000  12.75V");
  EXPECT_EQ(type.row_text(1, 40, 52), "*TYPE: 578000");
  // An 8-Mbit part in the 512-Kbyte buffer: the zone stops at the buffer's end.
  const shell::ZoneGlobals& z = type.program->zones();
  EXPECT_EQ(z.devend, 0xFFFFFu);
  EXPECT_EQ(z.bufend, 0x7FFFFu);
}

TEST(Eprom32Selection, AnyMakerStartsAtTypeZeroAndTheChoiceSurvivesARestart) {
  ProgramRun first("eprom-32pin");
  first.keys.text("M16\r").key(keys::Esc).text("T9\r").key(keys::Esc).text("M16\r").key(keys::Esc);
  first.keys.text("T3\r").key(keys::Esc).text("Q");
  ASSERT_EQ(first.start().exit_code, 0);
  EXPECT_EQ(first.program->selection().typno, 3);

  ProgramRun again("eprom-32pin");
  again.dir.write("eprom-32pin.dat", *first.dir.read("eprom-32pin.dat"));
  run_to_end(again);
  EXPECT_EQ(again.row_text(1, 40, 54), "*TYPE: 57/H1001");
  EXPECT_EQ(trimmed(again, 1, 63), "(MASK PINOUT)");

  ProgramRun zero("eprom-32pin");
  zero.keys.text("M16\r").key(keys::Esc).text("T9\r").key(keys::Esc).text("M16\r");
  run_to_end(zero);
  EXPECT_EQ(zero.program->selection().typno, 0);
  EXPECT_EQ(zero.row_text(1, 40, 54), "*TYPE: 54/H1000");
}

TEST(Eprom32Selection, NumbersOutsideTheListAndEscapeLeaveTheSelection) {
  ProgramRun run("eprom-32pin");
  run.keys.text("M23\r99\r-3\r").key(keys::Esc).text("T10\rq\r");
  run_to_end(run);
  // "q" has no digits: type 0 of GENERAL, the maker kept.
  EXPECT_EQ(run.program->selection().mfgno, 0);
  EXPECT_EQ(run.program->selection().typno, 0);
  EXPECT_EQ(run.row_text(1, 40, 56), "*TYPE: 27010/C010");
}

}  // namespace
