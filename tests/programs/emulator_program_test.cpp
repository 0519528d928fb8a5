// eprom-emulator whole on a simulated emulator module: each size's pin map takes a whole
// program pass and the verify after SW1 turns to RD, a module left at RD fails that
// verify, ESC stops a pass, a size change cycles the supply and loses the RAM, the
// supply stays on between operations and goes at quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "part_run.hpp"
#include "sim/chips/memory/emulator.hpp"

namespace {

using sim::chips::Emulator;

// "turn=N" in the description: the operator turns SW1 to RD once N bytes are written.
struct EmulatorRun : frame_test::PartRun<Emulator> {
  explicit EmulatorRun(const std::string& chip) : PartRun("eprom-emulator", sim::chips::make_emulator(chip), -1, 5) {
    EXPECT_TRUE(part) << chip;
    run.keys.set_idle_polls(5000);  // above the 256 polls of a 64 KB pass
    // Key 2 fills the whole 64 KB buffer.
    run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        std::mt19937 random(5);
        for (std::uint32_t a = 0; a < 0x10000; ++a) q.buffers().main.WriteToBuffer(random() & 0xFF, a);
      });
    };
  }
  Emulator& module() { return *part; }
  std::uint8_t buffer(std::uint32_t a) const { return std::uint8_t(run.program->buffers().main.ReadBuffer(a)); }
};

TEST(EmulatorProgram, EverySizeTakesAWholePassAndVerifiesOnceSw1IsAtRd) {
  const char* names[] = {"x16", "x32", "x64", "x128", "x256", "x512"};
  for (int i = 0; i < 6; ++i) {
    const std::uint32_t size = 2048u << i;
    EmulatorRun e(std::string("emulator+size=") + names[i] + "+turn=" + std::to_string(size));
    e.run_keys(std::string("T") + char('0' + i) + "\r2PY ");
    EXPECT_EQ(e.at(12, 41, 19), "Programming now... ") << names[i];
    EXPECT_EQ(e.at(13, 41, 5), " OK !") << names[i];
    EXPECT_EQ(e.at(15, 41, 17), "Verifying now... ") << names[i];
    EXPECT_EQ(e.at(16, 41, 5), " OK !") << names[i];
    EXPECT_EQ(e.at(20, 41, 29), "***TURN SW1 TO WR POSITION***") << names[i];
    for (std::uint32_t a = 0; a < size; ++a) ASSERT_EQ(e.module().byte(a), e.buffer(a)) << names[i] << " " << a;
    EXPECT_TRUE(e.module().powered()) << "the supply stays on between operations";
  }
}

TEST(EmulatorProgram, AModuleLeftAtRdPassesProgrammingAndFailsTheVerify) {
  EmulatorRun e("emulator+size=x256+sw1=rd");
  e.run_keys("T4\r2PY ");
  EXPECT_EQ(e.at(13, 41, 5), " OK !") << "programming reads nothing back";
  EXPECT_EQ(e.at(16, 41, 20), "Verify error at 0000");
  EXPECT_EQ(e.module().writes(), 0);
}

TEST(EmulatorProgram, TheVerifyStepWaitsForAKeyWithSw1Told) {
  EmulatorRun e("emulator+size=x256+turn=32768");
  e.run_keys("T4\r2PY");
  EXPECT_EQ(e.at(20, 41, 33), "****TURN  SW1  TO  RD  VERIFY****");
  EXPECT_EQ(e.at(21, 41, 34), "   PRESS  ANY  KEY  TO  VERIFY... ");
}

TEST(EmulatorProgram, EscStopsTheWritePassAtAModuleAddress) {
  EmulatorRun e("emulator+size=x256");
  e.run.keys.text("T4\r2P");
  e.run.keys.text("Y");
  e.run.keys.typed_ahead(platform::keys::Esc);
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.at(13, 41, 21), "Program error at 0000");
  EXPECT_LT(e.module().writes(), 0x100);
}

TEST(EmulatorProgram, ASizeChangeCyclesTheSupplyAndLosesTheRam) {
  EmulatorRun e("emulator+size=x256");
  e.run_keys("T4\r2PY\x1bT4");
  EXPECT_EQ(e.module().power_ups(), 2) << "the same size chosen again cycles it too";
  for (std::uint32_t a = 0; a < 0x8000; ++a) ASSERT_EQ(e.module().byte(a), 0xFF) << a;
  EXPECT_EQ(e.at(23, 0, 40), "Module supply cycled: its RAM is lost ! ");
}

// After a pass, the blank check finds the first byte that is not FFh, E reads the module
// into the even buffer bytes, and quit switches the module's supply off.
TEST(EmulatorProgram, BlankCheckAndEvenReadAtRdThenQuitPowersTheModuleDown) {
  EmulatorRun e("emulator+size=x16+turn=2048");
  std::vector<std::uint8_t> image;
  e.run.keys.text("T0\r2PY \rBY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  for (std::uint32_t a = 0; a < 2048; ++a) image.push_back(e.buffer(a));
  const auto first = std::find_if(image.begin(), image.end(), [](std::uint8_t b) { return b != 0xFF; });
  char text[32];
  std::snprintf(text, sizeof text, "Blank check error at %04X", unsigned(first - image.begin()));
  EXPECT_EQ(e.at(13, 41, 25), text);

  EmulatorRun q("emulator+size=x16+sw1=rd");
  q.run.keys.text("T0\r2RE\rQ");
  q.run.start();
  for (std::uint32_t a = 0; a < 1024; ++a) ASSERT_EQ(q.buffer(2 * a), 0xFF) << a;
  EXPECT_NE(q.buffer(1), 0xFF) << "the odd bytes stay as they were";
  EXPECT_FALSE(q.module().powered());
  q.run.expect_latches_idle();
}

// The compare lists module address and value beside buffer offset and byte, three to a
// line, to the zone's end.
TEST(EmulatorProgram, CompareListsEveryDifference) {
  EmulatorRun e("emulator+size=x16+sw1=rd");
  e.run_keys("T0\r2CY");
  std::string screen;
  for (int row = 0; row < 25; ++row) screen += e.at(row, 0, 80) + "\n";
  char last[40];
  std::snprintf(last, sizeof last, "07FF:FF - (07FF:%02X) , ", e.buffer(0x7FF));
  EXPECT_NE(screen.find(last), std::string::npos) << screen;
  EXPECT_NE(screen.find("Press any key to back to main menu"), std::string::npos) << screen;
}

// The default module (DEVPROG_SIM_CHIP unset) has its SW1 turned as each prompt asks, at
// the key that answers it: to RD for the verify, back to WR for the next program pass,
// which then takes new bytes.
TEST(EmulatorProgram, TheDefaultModuleHasSw1TurnedAsThePromptsAsk) {
  frame_test::ProgramRun run("eprom-emulator");
  run.opens_own_bus = true;
  run.keys.set_idle_polls(5000);
  run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [seed = 5u](shell::Program& q) mutable {
      std::mt19937 random(seed++);
      for (std::uint32_t a = 0; a < 0x10000; ++a) q.buffers().main.WriteToBuffer(random() & 0xFF, a);
    });
  };
  run.keys.text("T4\r2PY \r2PY ");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(13, 41, 45), " OK !");
  EXPECT_EQ(run.row_text(16, 41, 45), " OK !") << "the second pass wrote its own bytes and verified them";
}

}  // namespace
