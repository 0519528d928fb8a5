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

TEST(Gang27Program, AStubbornCellFailsItsSocketWithItsAddress) {
  GangRun g("27c256:eprom,eprom+stuck=16.3,eprom,eprom", 0x00);
  g.run.keys.text(std::string(kSelect27256) + "2PY");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(13, 41, 5), " OK !");
  EXPECT_EQ(g.at(17, 41, 20), " # 2  Error at 00010");
  EXPECT_EQ(g.run.attribute(17, 41), 79);
  for (int s : {0, 2, 3}) EXPECT_EQ(g.at(16 + s, 41, 8), " # " + std::to_string(s + 1) + "  OK") << s;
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
