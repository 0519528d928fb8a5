// The operation screens on the main-menu keys of whole program runs, against the
// simulated programmer.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

// tms370-mcu with an empty socket: the part never answers, and the operation ends with
// the device error. The first type has an EEPROM and an EPROM part: CR at the part
// choice keeps the EEPROM part that the type set-up chose.
TEST(OperationScreens, Tms370ProgramOfAnEmptySocketIsADeviceErrorAndEscReturnsToTheMenu) {
  ProgramRun run("tms370-mcu");
  run.keys.text("P").key(platform::keys::Enter).text("y");
  EXPECT_THROW(run.start(), platform::KeysExhausted);  // back at the program prompt
  EXPECT_EQ(run.row_text(12, 45, 56), "  PROGRAM : ");
  EXPECT_EQ(run.row_text(13, 41, 66), "Ready to program (Y/<CR>)?");
  EXPECT_EQ(run.row_text(14, 41, 59), "Programming now... ");
  EXPECT_EQ(run.row_text(15, 41, 69), "Error while accessing Device!");
  EXPECT_EQ(run.attribute(15, 41), 0x4F);
  EXPECT_EQ(run.row_text(16, 41, 57), std::string(17, ' '));  // no verify after it
  EXPECT_FALSE(run.programmer.led_on());
  EXPECT_EQ(run.attribute(12, 40), 0x3F);

  ProgramRun back("tms370-mcu");
  back.keys.text("P").key(platform::keys::Enter).text("y").key(platform::keys::Esc);
  EXPECT_THROW(back.start(), platform::KeysExhausted);  // at the main menu's prompt
  EXPECT_EQ(back.row_text(24, 0, 17), "Select function ? ");
  EXPECT_EQ(back.row_text(15, 41, 44), "    ");
  EXPECT_EQ(back.attribute(15, 41), 0x7F);
}

bool screen_shows(const ProgramRun& run, const std::string& text) {
  for (int row = 0; row < 25; ++row)
    if (run.row_text(row).find(text) != std::string::npos) return true;
  return false;
}

// With an empty socket no screen of the EPROM part tells success.
TEST(OperationScreens, Tms370EpromPartProgramOfAnEmptySocketIsNeverOk) {
  ProgramRun run("tms370-mcu");
  run.keys.text("P2Y");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(14, 41, 59), "Programming now... ");
  EXPECT_EQ(run.row_text(15, 41, 69), "Error while accessing Device!");
  EXPECT_FALSE(screen_shows(run, "OK !"));
  EXPECT_FALSE(screen_shows(run, "verifying"));
  EXPECT_EQ(run.program->zones().Choice, 1);
  run.expect_latches_idle();
}

TEST(OperationScreens, Gal16v8ReadyPromptAndSocketHeaders) {
  ProgramRun run("gal16v8-pld");
  run.keys.text("B");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(10, 5, 25), " BLANK CHECK device: ");
  EXPECT_EQ(run.row_text(11, 1, 24), "Ready to check (Y/<CR>)?");
  // The full-width window's work area is blank from the start, not the menu behind it.
  for (int row = 12; row <= 22; ++row) EXPECT_EQ(run.row_text(row, 1, 78), std::string(78, ' ')) << row;
}

}  // namespace

namespace {

// The READ screens' titles on the window's top line: the boxed frame centres its title,
// the others start at column 45; the frame's line runs on both sides of it.
TEST(OperationScreens, ReadScreenTitles) {
  struct Case {
    const char* deliverable;
    int column;
    const char* title;
  };
  for (const Case& c : {Case{"cy7c330-pld", 51, " READ to buffer: "}, Case{"cy7c361-pld", 51, " READ to buffer: "},
                        Case{"plv5000-pld", 45, " READ data from device :"},
                        Case{"plv2500-pld", 45, " READ to buffer : "}}) {
    frame_test::ProgramRun run(c.deliverable);
    run.keys.text("R");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    const std::string line = "\xC4" + std::string(c.title) + "\xC4";
    EXPECT_EQ(run.row_text(10, c.column - 1, c.column + int(line.size()) - 2), line) << c.deliverable;
  }
}

}  // namespace
