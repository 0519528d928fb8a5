// mc68701-mcu whole on a simulated MC68701 in its bootstrap mode: the command bytes by
// type and speed, program, verify, read, blank check with the part's status, the part
// that does not answer, ESC, and the speed screen.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "sim/chips/mcu/mc68701.hpp"

namespace {

// A run with the part `chip` describes in the socket (none: an empty socket).
struct M68Run : frame_test::PartRun<sim::chips::Mc68701Chip> {
  explicit M68Run(const std::string& chip = "mc68701", int byte = -1)
      : PartRun("mc68701-mcu", chip == "none" ? nullptr : sim::chips::make_mc68701_chip(chip), byte, 5) {
    EXPECT_TRUE(chip == "none" || part) << chip;
  }
};

TEST(Mc68701Program, ProgramsAndVerifiesTheMc68701AtNormalSpeed) {
  M68Run m;
  m.run_keys("2PY");
  EXPECT_EQ(m.at(13, 41, 18), "Programming now...");
  EXPECT_EQ(m.at(14, 41, 13), "Program ok   ");
  EXPECT_EQ(m.at(15, 41, 16), "Verifying now...");
  EXPECT_EQ(m.at(16, 41, 9), "Verify ok");
  EXPECT_EQ(m.at(7, 73, 4), "FFFF") << "the last device address programmed";
  std::mt19937 random(5);
  for (std::uint32_t a = 0; a < 0x800; ++a) ASSERT_EQ(m.part->byte(a), random() & 0xFF) << a;
  EXPECT_EQ(m.part->commands(), (std::vector<std::uint8_t>{0x77, 0x66}));
  EXPECT_EQ(m.part->pulse_ms(), 50);
  m.expect_unpowered();
  EXPECT_TRUE(m.run.programmer.led_on());
}

// The speed screen: 2 chooses FAST, shown in the status zone; the U4 then takes EEh.
TEST(Mc68701Program, TheU4AtFastSpeedTakesEEh) {
  M68Run m("mc68701u4");
  m.run_keys("T1\rS2\r2PY");
  EXPECT_EQ(m.at(1, 40, 29), "* PROGRAM SPEED:  FAST (30ms)");
  EXPECT_EQ(m.at(14, 41, 13), "Program ok   ");
  EXPECT_EQ(m.at(16, 41, 9), "Verify ok");
  EXPECT_EQ(m.part->commands(), (std::vector<std::uint8_t>{0xEE, 0xAA}));
  EXPECT_EQ(m.part->pulse_ms(), 30);
  std::mt19937 random(5);
  for (std::uint32_t a = 0; a < 0x1000; ++a) ASSERT_EQ(m.part->byte(a), random() & 0xFF) << a;
}

TEST(Mc68701Program, SpeedScreenShowsItsChoices) {
  M68Run m;
  m.run_keys("S1");
  EXPECT_EQ(m.at(13, 41, 34), " 0. NORMAL  (50ms program pulse)  ");
  EXPECT_EQ(m.at(14, 41, 34), " 1. MEDIUM  (40ms program pulse)  ");
  EXPECT_EQ(m.at(15, 41, 34), " 2. FAST    (30ms program pulse)  ");
  EXPECT_EQ(m.at(22, 41, 17), "  SELECT NUMBER ?");
  EXPECT_EQ(m.at(1, 40, 31), "* PROGRAM SPEED:  MEDIUM (40ms)");
}

TEST(Mc68701Program, AStuckCellIsAVerifyErrorAtItsAddress) {
  M68Run m("mc68701+stuck=0x10.0", 0x00);
  m.run_keys("2PY");
  EXPECT_EQ(m.at(14, 41, 13), "Program ok   ") << "the part times its pulses and reports each byte done";
  EXPECT_EQ(m.at(16, 41, 20), "Verify error at F810");
  EXPECT_EQ(m.part->byte(0x10), 0x01);
  m.expect_unpowered();
}

// A blank part answers status 01; a programmed one its first non-blank address, told
// as a buffer address from the type's own EPROM start (F000h for the U4).
TEST(Mc68701Program, BlankCheckByThePartsStatus) {
  M68Run blank;
  blank.run_keys("BY");
  EXPECT_EQ(blank.at(14, 41, 14), "Blank check ok");
  EXPECT_EQ(blank.part->commands(), (std::vector<std::uint8_t>{0x55}));

  M68Run u4("mc68701u4");
  u4.run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
      for (std::uint32_t a = 0; a < 0x1000; ++a) q.buffers().main.WriteToBuffer(a == 0x123 ? 0x00 : 0xFF, a);
    });
  };
  u4.run_keys("T1\r2PY\rBY");
  EXPECT_EQ(u4.at(14, 41, 25), "Blank check error at 0123");
  u4.expect_unpowered();
}

TEST(Mc68701Program, AnUnansweringPartIsADeviceError) {
  struct Case {
    const char* chip;
    const char* keys;
  };
  for (const Case c : {Case{"none", "2PY"}, Case{"mc68701+status=3", "BY"}, Case{"mc68701+halt=5", "RY"},
                       Case{"mc68701+halt=5", "2PY"}}) {
    M68Run m(c.chip);
    m.run_keys(c.keys);
    EXPECT_EQ(m.at(14, 41, 12), "Device error") << c.chip << " " << c.keys;
    m.expect_unpowered();
  }
}

TEST(Mc68701Program, EscStopsProgrammingAfterTheByteUnderWay) {
  M68Run m;
  m.run.keys.text("2PY").typed_ahead(platform::keys::Esc);
  EXPECT_THROW(m.run.start(), platform::KeysExhausted);
  EXPECT_EQ(m.at(14, 41, 19), "Program error ! at ");
  EXPECT_EQ(m.part->byte(0x7FF), 0xFF) << "the walk stopped";
  m.expect_unpowered();
}

TEST(Mc68701Program, ReadAndCompare) {
  M68Run m("mc68701", 0x00);
  m.run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
      for (std::uint32_t a = 0; a < 0x800; ++a) q.buffers().main.WriteToBuffer(std::uint8_t(a * 3), a);
    });
    p.set_menu(shell::MenuAction::Edit, [](shell::Program& q) {
      for (std::uint32_t a = 0; a < 0x800; ++a) q.buffers().main.WriteToBuffer(0x00, a);
    });
  };
  m.run_keys("2PY\r4RY");
  EXPECT_EQ(m.at(13, 41, 14), "Reading now...");
  EXPECT_EQ(m.at(14, 41, 7), "Read ok");
  for (std::uint32_t a = 0; a < 0x800; ++a)
    ASSERT_EQ(m.run.program->buffers().main.ReadBuffer(a), std::uint8_t(a * 3)) << a;
  m.expect_unpowered();

  M68Run c;
  c.run_keys("2PY\rCY");
  EXPECT_EQ(c.at(13, 41, 16), "Comparing now...");
  EXPECT_EQ(c.at(14, 41, 10), "Compare ok");
  c.expect_unpowered();
}

// A part that stops answering: "Device error" and then "Compare error" over it when no
// difference was listed, "Device doesn't active " below the listed differences otherwise.
TEST(Mc68701Program, ComparedPartThatStopsAnswering) {
  M68Run none("none");
  none.run_keys("CY");
  EXPECT_EQ(none.at(13, 41, 17), "Comparing now... ");
  EXPECT_EQ(none.at(14, 41, 13), "Compare error");
  for (int column = 41; column <= 53; ++column) EXPECT_EQ(none.run.attribute(14, column), 0x4F) << column;
  none.expect_unpowered();

  M68Run halting("mc68701+halt=5");
  halting.run_keys("2CY");
  EXPECT_EQ(halting.at(0, 0, 11), "Error at : ");
  EXPECT_EQ(halting.at(4, 0, 8), "F803:FF ");
  EXPECT_EQ(halting.at(4, 64, 4), ",   ") << "six bytes answered";
  EXPECT_EQ(halting.at(5, 0, 80), std::string(80, ' '));
  EXPECT_EQ(halting.at(6, 0, 23), "Device doesn't active  ");
  EXPECT_EQ(halting.at(8, 0, 34), "Press any key to back to main menu");
  halting.expect_unpowered();
}

}  // namespace
