// 27c160-eprom and 27c800-eprom whole on the simulator: the program screen's steps and
// results, the read-only type's blank program line, 27c800-eprom's socket rows, the
// device display in two rows a line, and a compare without differences.

#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

// A run with the type the settings file selects (maker, type) and a key 2 that fills
// the buffer with random bytes and narrows the zone to its first `words` locations.
struct Eprom42Run {
  Eprom42Run(const char* deliverable, int maker, int type, std::uint32_t words = 0x800,
             const std::string& chip = "")
      : run(deliverable) {
    run.dir.write(std::string(deliverable) + ".dat", "E\n" + std::to_string(maker) + "\n" + std::to_string(type) + "\n0\n0\n");
    run.opens_own_bus = true;
    if (!chip.empty()) run.environment["DEVPROG_SIM_CHIP"] = chip;
    run.before_run = [words](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [words](shell::Program& q) {
        std::mt19937 random(7);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < 2 * words; ++a) b.WriteToBuffer(std::uint8_t(random()), a);
        q.zones().bufend = words - 1;
      });
    };
  }
  ProgramRun run;
};

TEST(Eprom42Program, ProgramThenVerifyOnTheSingleSocket) {
  Eprom42Run e("27c160-eprom", 5, 0);  // SGS-THOMSON M27C160
  e.run.keys.text("2PY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.run.row_text(1, 40, 53), "*TYPE: M27C160");
  EXPECT_EQ(e.run.row_text(0, 61, 75), "*PGMSPEED: 50us");
  EXPECT_EQ(e.run.row_text(10, 45, 56), "   PROGRAM :");
  EXPECT_EQ(e.run.row_text(12, 41, 59), "Programming now... ");
  EXPECT_EQ(e.run.row_text(13, 41, 51), "Program OK!");
  EXPECT_EQ(e.run.row_text(14, 41, 58), "Verifying now...  ");
  EXPECT_EQ(e.run.row_text(15, 41, 50), "Verify OK!");
  e.run.expect_latches_idle();
}

TEST(Eprom42Program, AStuckWordIsReportedAtItsAddress) {
  Eprom42Run e("27c160-eprom", 5, 0, 0x800, "m27c160:blank+stuck=0x123.0+stuck=0x123.1");
  e.run.keys.text("2PY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.run.row_text(13, 41, 63), "Program error at 000123");
  EXPECT_EQ(e.run.attribute(13, 41), 79);
  EXPECT_EQ(e.run.row_text(14, 41, 60), std::string(20, ' ')) << "no verify after a failed program";
}

TEST(Eprom42Program, TheReadOnlyTypeHasNoProgramLine) {
  Eprom42Run e("27c160-eprom", 7, 0);  // LG Semicon GM23C32200AFW
  e.run.keys.text("P");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.run.row_text(1, 40, 71), "*TYPE: GM23C32200AFW (read only)");
  EXPECT_EQ(e.run.row_text(13, 0, 39).find("Program"), std::string::npos);
  EXPECT_EQ(e.run.row_text(10, 45, 56).find("PROGRAM"), std::string::npos) << "P does nothing";
  EXPECT_EQ(e.run.row_text(0, 61, 75), std::string(15, ' ')) << "no speed line";
}

TEST(Eprom42Program, TheFourSocketProgramDrivesSocketOneOnly) {
  Eprom42Run e("27c800-eprom", 5, 0);  // MXIC MX27C1100
  e.run.keys.text("2PY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.run.row_text(13, 42, 45), "No1:");
  EXPECT_EQ(e.run.row_text(13, 47, 57), "Verify OK !");
  for (int s = 1; s < 4; ++s) {
    EXPECT_EQ(e.run.row_text(13 + s, 42, 45), "No" + std::to_string(s + 1) + ":");
    EXPECT_EQ(e.run.row_text(13 + s, 47, 75), "Read enable not given: unused");
  }
  e.run.expect_latches_idle();
}

// The display of a blank part: two rows of eight words a line, the second indented.
TEST(Eprom42Program, TheDeviceDisplayShowsWordsInTwoRows) {
  Eprom42Run e("27c160-eprom", 5, 0, 0x10);
  e.run.keys.text("2D");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.run.row_text(0, 0, 29), "Press <ESC> to stop displaying");
  EXPECT_EQ(e.run.row_text(1, 0, 34), "WORD WIDE data in LOW-HI byte order");
  std::string first = "000000  ", second = std::string(8, ' ');
  for (int k = 0; k < 8; ++k) first += "FF-FF ", second += "FF-FF ";
  EXPECT_EQ(e.run.row_text(3, 0, int(first.size()) - 1), first);
  EXPECT_EQ(e.run.row_text(4, 0, int(second.size()) - 1), second);
}

TEST(Eprom42Program, ACompareWithoutDifferencesPromptsAgain) {
  Eprom42Run e("27c160-eprom", 5, 0);
  e.run.keys.text("2PY\x1b" "CY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.run.row_text(13, 41, 50), "Compare ok");
  EXPECT_EQ(e.run.row_text(11, 41, 66), "Ready to compare (Y/<CR>)?");
}

}  // namespace
