// The Z86E40 module on a simulated Z86E40: program with its tries and over-program
// pulse, read, verify, blank check and the three option bits.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "device_rig.hpp"
#include "sim/chips/mcu/z86e40.hpp"
#include "z86e40/module.hpp"
#include "z86e40/port_profile.hpp"

namespace {

struct Rig : device_rig::Rig {
  explicit Rig(const std::string& chip, z86e40::WalkZone walk = {0, 0xFFF, 0})
      : device_rig::Rig("z86e40-mcu", {.part = chip}), zone(walk) {
    std::mt19937 random(3);
    for (std::uint32_t a = 0; a < 0x1000; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
  }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  z86e40::WalkZone zone;
  z86e40::Z86e40Module module{*port, console, [this] { return zone; }, buffer};
  sim::chips::Z86e40Chip* z86 = part_as<sim::chips::Z86e40Chip>();
};

TEST(Z86e40Module, ProgramVerifyReadAndBlankCheckOfTheWholePart) {
  Rig r("z86e40");
  ASSERT_EQ(r.module.blankop_z86e40(), 0);
  ASSERT_EQ(r.module.progop_z86e40(), 0);
  EXPECT_EQ(r.module.resultadr(), 0xFFFu) << "the last address programmed";
  int wrong = 0;
  for (std::uint32_t a = 0; a < 0x1000; ++a) wrong += r.z86->byte(a) != r.buffer.ReadBuffer(a);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(r.module.verifyop_z86e40(), 0);
  EXPECT_EQ(r.module.blankop_z86e40(), 1);
  EXPECT_EQ(r.module.resultadr(), 0u);
  for (std::uint32_t a = 0; a < 0x1000; ++a) r.buffer.WriteToBuffer(0x00, a);
  EXPECT_EQ(r.module.verifyop_z86e40(), 1);
  EXPECT_EQ(r.module.readop_z86e40(), 0);
  EXPECT_EQ(r.module.verifyop_z86e40(), 0);
  r.expect_idle();
}

// A byte that reads back on try n gets one further pulse of 3n ms.
TEST(Z86e40Module, OverProgramIsThreeTimesTheTriesInMilliseconds) {
  struct Case {
    const char* chip;
    int tries;
  };
  for (const Case c : {Case{"z86e40", 1}, Case{"z86e40+pulses=4", 4}}) {
    Rig r(c.chip, {0x10, 0x10, 0x10});
    r.buffer.WriteToBuffer(0x00, 0x10);
    ASSERT_EQ(r.module.progop_z86e40(), 0) << c.chip;
    EXPECT_EQ(r.z86->byte(0x10), 0x00);
    EXPECT_EQ(r.z86->cells().pulses(), c.tries + 1) << c.chip;
    const double ms = double(r.z86->cells().pulse_ns()) / 1e6;
    EXPECT_GE(ms, c.tries * 1.0 + 3.0 * c.tries) << c.chip;
    EXPECT_LT(ms, c.tries * 1.1 + 3.0 * c.tries + 0.5) << c.chip;
  }
}

TEST(Z86e40Module, AStuckCellFailsAfter25TriesAtItsAddress) {
  Rig r("z86e40+stuck=0x7FF.2");
  r.buffer.WriteToBuffer(0x00, 0x7FF);
  EXPECT_EQ(r.module.progop_z86e40(), 1);
  EXPECT_EQ(r.module.resultadr(), 0x7FFu);
  EXPECT_EQ(r.z86->byte(0x7FF), 0x04);
  EXPECT_EQ(r.z86->byte(0x800), 0xFF) << "nothing after the failing byte";
  EXPECT_EQ(r.module.blankop_z86e40(), 1);
  EXPECT_EQ(r.module.resultadr(), 0u);
  r.expect_idle();
}

TEST(Z86e40Module, BlankCheckStopsAtTheOneProgrammedByte) {
  Rig r("z86e40", {0x7FF, 0x7FF, 0x7FF});
  r.buffer.WriteToBuffer(0x5A, 0x7FF);
  ASSERT_EQ(r.module.progop_z86e40(), 0);
  r.zone = {0, 0xFFF, 0};
  EXPECT_EQ(r.module.blankop_z86e40(), 1);
  EXPECT_EQ(r.module.resultadr(), 0x7FFu);
}

// Each option step programs its bit only; the lock bit hides the EPROM from reads.
TEST(Z86e40Module, OptionBitsEachProgramTheirOwn) {
  Rig r("z86e40");
  r.module.option_z86(z86e40::OptionBit::RcOscillator);
  EXPECT_TRUE(r.z86->rc_oscillator());
  EXPECT_FALSE(r.z86->lock_bit());
  EXPECT_FALSE(r.z86->ram_protect());
  r.module.option_z86(z86e40::OptionBit::RamProtect);
  EXPECT_TRUE(r.z86->ram_protect());
  EXPECT_FALSE(r.z86->lock_bit());
  ASSERT_EQ(r.module.progop_z86e40(), 0);
  r.module.option_z86(z86e40::OptionBit::LockBit);
  EXPECT_TRUE(r.z86->lock_bit());
  EXPECT_EQ(r.module.verifyop_z86e40(), 1) << "a locked part reads FFh";
  r.expect_idle();
}

}  // namespace
