// 27c512-gang whole on four simulated parts of the selected type: the program, verify,
// blank-check, auto, read and compare menus with a line per socket, and the speed menu.

#include <gtest/gtest.h>

#include "gang_eprom_run.hpp"
#include "printer_port_family.hpp"

namespace {

// Maker 0 (27/27C), type 9: x256, a 27256 at QUICK.
constexpr const char* kSelect27256 = "T9\r\r";

struct GangRun : gang_eprom_test::SimulatedRun {
  explicit GangRun(const std::string& chips = "", int byte = -1)
      : SimulatedRun("27c512-gang", chips, {.byte = byte, .seed = 11}) {}
};

TEST(Gang27Program, ProgramAndVerifyFourParts) {
  GangRun g;
  g.run.keys.text(std::string(kSelect27256) + "2PY");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(1, 40, 12), "*TYPE:x256  ");
  EXPECT_EQ(g.at(12, 41, 19), "Programming now... ");
  EXPECT_EQ(g.at(13, 41, 5), " OK !");
  EXPECT_EQ(g.at(14, 41, 13), "Verifying ...");
  for (int s = 0; s < 4; ++s) EXPECT_EQ(g.at(16 + s, 41, 8), " # " + std::to_string(s + 1) + "  OK") << s;
}

// A socket that failed while programming is reported with the address it failed at,
// never under a programming " OK !"; the good ones are verified.
TEST(Gang27Program, ASocketThatFailsProgrammingIsToldWithItsAddress) {
  GangRun g("27c256:eprom,eprom+stuck=16.3,eprom,eprom", 0x00);
  g.run.keys.text(std::string(kSelect27256) + "2PY");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(13, 41, 5), "     ");
  EXPECT_EQ(g.at(14, 41, 13), "Verifying ...");
  EXPECT_EQ(g.at(17, 41, 19), " # 2  error at 0010");
  EXPECT_EQ(g.run.attribute(17, 41), 79);
  for (int s : {0, 2, 3}) EXPECT_EQ(g.at(16 + s, 41, 8), " # " + std::to_string(s + 1) + "  OK") << s;
}

// ESC stops a step: every socket it had not passed is told as failed at the address
// reached, none as OK.
TEST(Gang27Program, EscStopsAStepWithNoSocketPassed) {
  struct Case {
    const char* keys;
    long idle_polls;  // where the ESC comes: at the next poll, or after that many empty polls
    int row, column;
    const char* line;  // socket 1's; the others alike
  } cases[] = {
      {"VY", 0, 14, 41, " # 1  Error at 00000"},
      {"BY", 0, 14, 41, " # 1  Error at 0000"},
      {"2AY", 260, 15, 46, "Error at 0100"},  // the blank check passed, programming stopped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    GangRun g;
    g.run.keys.text(std::string(kSelect27256) + c.keys);
    if (c.idle_polls) {
      g.run.keys.set_idle_polls(c.idle_polls);
      g.run.keys.key(platform::keys::Esc);
    } else {
      g.run.keys.typed_ahead(platform::keys::Esc);
    }
    EXPECT_THROW(g.run.start(), platform::KeysExhausted);
    for (int s = 0; s < 4; ++s) {
      std::string line = c.line;
      if (line[1] == '#') line[3] = char('1' + s);
      EXPECT_EQ(g.at(c.row + s, c.column, int(line.size())), line) << s;
      EXPECT_EQ(g.run.attribute(c.row + s, c.column), 79) << s;
    }
    EXPECT_FALSE(g.run.programmer.led_on());
  }
}

// On the programmer with the current test, a tripped supply line is told in place of the
// steps, and no socket is programmed.
TEST(Gang27Program, OverCurrentIsToldAndNoStepRuns) {
  GangRun g;
  g.run.family = [] { return std::make_unique<frame_test::OnPrinterPortProgrammer>("27c512-gang"); };
  g.run.environment["DEVPROG_SIM_OVERCURRENT"] = "yes";
  g.run.keys.text(std::string(kSelect27256) + "2PY");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(12, 41, 15), "Over current ! ");
  EXPECT_EQ(g.run.attribute(12, 41), 79);
  EXPECT_EQ(g.at(13, 41, 5), "     ") << "no step ran";
}

TEST(Gang27Program, ReadTakesTheSocketItIsGiven) {
  GangRun g("27c256:eprom,eprom,eprom+notblank=20,eprom");
  g.run.keys.text(std::string(kSelect27256) + "R3");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(g.run.program->buffers().main.ReadBuffer(0x20), 0x00);
  EXPECT_EQ(g.run.program->buffers().main.ReadBuffer(0x21), 0xFF);
}

TEST(Gang27Program, SpeedMenuChoosesQuickWithItsLevels) {
  GangRun g;
  g.run.keys.text(std::string(kSelect27256) + "S0S2");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(10, 45, 18), " PGM SPEED,ALGO : ");
  EXPECT_EQ(g.at(1, 62, 15), "*PGMSPEED:QUICK");
  EXPECT_EQ(g.at(2, 40, 12), "*VPP :12.75V");
  EXPECT_EQ(g.at(2, 60, 13), "  *VCP :6.25V");
}

TEST(Gang27Program, BlankCheckNamesEachFailingSocket) {
  GangRun g("27c256:eprom+notblank=123,eprom,eprom+notblank=7FFF,eprom");
  g.run.keys.text(std::string(kSelect27256) + "BY");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(14, 41, 19), " # 1  Error at 0123");
  EXPECT_EQ(g.at(15, 41, 8), " # 2  OK");
  EXPECT_EQ(g.at(16, 41, 19), " # 3  Error at 7FFF");
}

TEST(Gang27Program, DisplayListsSocketOneInFourDigitLines) {
  GangRun g("27c256:eprom+notblank=7FF2,eprom,eprom,eprom");
  g.run.keys.text(std::string(kSelect27256) + "D");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(23, 0, 72), "7FF0  FF FF 00 FF FF FF FF FF --FF FF FF FF FF FF FF FF ................");
  EXPECT_EQ(g.at(24, 0, 25), "Press any key to continue");
}

}  // namespace
