// Main-menu keys 1 (DOS shell) and 5 (I/O base address) in a headless run. A run whose
// script ends inside a screen stops at its key wait, with the screen as it stands there.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;
namespace keys = platform::keys;

// The script holds just the menu key, so the run stops at the next key wait after the shell ends.
// The rows read below are therefore the redrawn main menu, and one suspend matched by one resume
// shows the terminal was handed over and taken back.
TEST(DosShellKey, RunsTheShellWithTheTerminalGivenAwayAndRedrawsTheMainMenu) {
  ProgramRun run("tms370-mcu");
  // This command exits at once without reading input, so the run comes back to the menu by itself.
  run.environment["COMSPEC"] = "/bin/true";
  run.keys.text("1");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.keys.suspends(), 1);
  EXPECT_EQ(run.keys.resumes(), 1);
  EXPECT_EQ(run.row_text(0, 0, 21), "Universal   Programmer");
  EXPECT_EQ(run.row_text(4, 0, 37), "------------  Main Menu  -------------");
  EXPECT_EQ(run.row_text(24, 0, 17), "Select function ? ");
  EXPECT_EQ(run.attribute(0, 0), 0x7E);
}

// Two runs are needed because the message is gone once a key returns: the first script ends at the
// "Press any key" wait, the second supplies that key.
TEST(DosShellKey, AMissingShellIsNamedUnderTheBannerAndAKeyReturns) {
  ProgramRun shown("tms370-mcu");
  shown.environment["COMSPEC"] = "/nonexistent/shell";
  shown.keys.text("1");
  EXPECT_THROW(shown.start(), platform::KeysExhausted);
  EXPECT_EQ(shown.row_text(0, 0, 37), "Type EXIT to return to Programmer menu");
  EXPECT_EQ(shown.row_text(1, 0, 34), " /nonexistent/shell can't be found ");
  EXPECT_EQ(shown.row_text(2, 0, 35), "         Press any key to return... ");
  EXPECT_EQ(shown.attribute(5, 5), 0x07);

  ProgramRun back("tms370-mcu");
  back.environment["COMSPEC"] = "/nonexistent/shell";
  // The x is used up by the "Press any key" wait, and the run then stops at the main menu for lack
  // of a further key.
  back.keys.text("1x");
  EXPECT_THROW(back.start(), platform::KeysExhausted);
  EXPECT_EQ(back.row_text(4, 0, 37), "------------  Main Menu  -------------");
}

// COMSPEC is left unset by this test, so the path in the message can come from SHELL.
TEST(DosShellKey, WithoutComspecTheShellVariableNamesTheShell) {
  ProgramRun run("tms370-mcu");
  run.environment["SHELL"] = "/nonexistent/sh";
  run.keys.text("1");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(1, 0, 31), " /nonexistent/sh can't be found ");
}

TEST(IoMenuKey, ListsTheCardAddressesAndTheProgrammerAtTheBaseInUse) {
  ProgramRun run("tms370-mcu");  // the simulated programmer answers at 2E0h
  run.keys.text("5");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(10, 48, 72), " CHANGE I/O BASE ADDRESS ");
  EXPECT_EQ(run.attribute(10, 48), 0x1F);
  // Digit n stands for base 200h + n * 10h and is listed at row 11 + n % 8, in column 42 for 0 to
  // 7 and column 60 for 8 to F. So 7 is 270h in row 18 on the left, and F is 2F0h in row 18 on the
  // right.
  EXPECT_EQ(run.row_text(11, 42, 47), "0. 200");
  EXPECT_EQ(run.row_text(18, 42, 47), "7. 270");
  EXPECT_EQ(run.row_text(11, 60, 65), "8. 280");
  EXPECT_EQ(run.row_text(18, 60, 65), "F. 2F0");
  EXPECT_EQ(run.row_text(19, 42, 64), "<CR> back to main menu.");
  EXPECT_EQ(run.row_text(20, 41, 67), "Current I/O base-addr.: 2E0");
  EXPECT_EQ(run.row_text(21, 41, 73), " ---  Programmer   exists ---    ");
  EXPECT_EQ(run.attribute(21, 45), 0x3F);
  EXPECT_EQ(run.row_text(22, 41, 56), "Select number ? ");
  EXPECT_EQ(run.attribute(15, 70), 0x3F);
}

TEST(IoMenuKey, ADigitMovesTheBaseAndTheAnswerFollowsTheSimulator) {
  ProgramRun away("tms370-mcu");
  // F is 15, so the base becomes 200h + 15 * 10h = 2F0h, while the simulated programmer still
  // answers at 2E0h.
  away.keys.text("5f");  // lower case selects as upper case does
  EXPECT_THROW(away.start(), platform::KeysExhausted);
  EXPECT_EQ(away.row_text(20, 41, 67), "Current I/O base-addr.: 2F0");
  EXPECT_EQ(away.row_text(21, 41, 73), "--- Programmer does not exist ---");
  EXPECT_EQ(away.attribute(21, 45), 0x4F);
  EXPECT_EQ(away.program->io().ioadrno(), 15);
  EXPECT_EQ(away.program->port()->io.ioadr, 0x2F0);
  // The data port moves with the base and lies two above it.
  EXPECT_EQ(away.program->port()->io.dataport, 0x2F2);

  ProgramRun ignored("tms370-mcu");
  ignored.keys.text("5fG");  // no digit: nothing changes
  EXPECT_THROW(ignored.start(), platform::KeysExhausted);
  EXPECT_EQ(ignored.program->io().ioadrno(), 15);

  ProgramRun back("tms370-mcu");
  // E is 14, which gives 2E0h again, and the programmer is found once more without a restart.
  back.keys.text("5fe");
  EXPECT_THROW(back.start(), platform::KeysExhausted);
  EXPECT_EQ(back.row_text(20, 41, 67), "Current I/O base-addr.: 2E0");
  EXPECT_EQ(back.row_text(21, 41, 73), " ---  Programmer   exists ---    ");
}

TEST(IoMenuKey, LeavingKeepsTheChoiceClearsTheWindowAndTheSettingsKeepIt) {
  ProgramRun run("tms370-mcu");
  run.keys.text("53").key(keys::Esc);
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(15, 40, 79), std::string(40, ' '));
  EXPECT_EQ(run.attribute(15, 50), 0x7F);
  EXPECT_EQ(run.row_text(24, 0, 17), "Select function ? ");
  run.expect_latches_idle();

  ProgramRun quit("tms370-mcu");
  // Enter leaves the window as Esc does in the run above. Q then ends the program, so start()
  // returns an exit code here instead of throwing KeysExhausted.
  quit.keys.text("53").key(keys::Enter).text("Q");
  EXPECT_EQ(quit.start().exit_code, 0);
  // The first line of the settings file is the chosen digit, not the address. A file that was not
  // written reads as empty text and fails the comparison.
  EXPECT_EQ(quit.dir.read("tms370-mcu.dat").value_or("").substr(0, 2), "3\n");
}

}  // namespace
