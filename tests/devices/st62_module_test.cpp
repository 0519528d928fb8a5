// The ST62 module on simulated ST62T/E15, E25 and E65B parts: the page walks with the
// reserved areas, the echo tries, the readout protection, the E65B's data EEPROM and
// option byte, and ESC.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "device_rig.hpp"
#include "eprom32_rig.hpp"
#include "platform/port_bus.hpp"
#include "sim/chips/mcu/st62.hpp"
#include "serial_frame/frame.hpp"
#include "st62/module.hpp"
#include "st62/port_profile.hpp"

namespace {

struct Type {
  int typno;
  const char* chip;
  std::uint32_t start;
};
constexpr Type kE15{0, "st62te15", 0x800}, kE25{1, "st62te25", 0}, kE65B{2, "st62te65b", 0};

struct Rig : device_rig::Rig {
  explicit Rig(Type t, const std::string& faults = "")
      : device_rig::Rig("st62t-mcu", {.part = std::string(t.chip) + faults}), type(t),
        zone{t.start, 0xFFF, t.start, 0x1000} {
    std::mt19937 random(7);
    for (std::uint32_t a = 0; a < 0x4000; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
  }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  Type type;
  mcu_eprom::Zone zone;
  st62::St62Module module{{*port, console, [this] { return mcu_eprom::TypeSetting{.typno = type.typno}; },
                           [this] { return zone; }, buffer}};
  sim::chips::St62* part = part_as<sim::chips::St62>();
};

TEST(St62Module, EachTypeProgramsVerifiesAndReadsItsZoneOutsideTheReservedAreas) {
  for (const Type t : {kE15, kE25, kE65B}) {
    Rig r(t);
    ASSERT_EQ(r.module.blankop(), 0) << t.chip;
    ASSERT_EQ(r.module.progop(), 0) << t.chip;
    EXPECT_EQ(r.module.resultadr(), 0xFFFu) << "a whole walk stops at its last address";
    EXPECT_EQ(r.module.verifyop(), 0) << t.chip;
    EXPECT_EQ(r.module.blankop(), 1) << t.chip;
    for (std::uint32_t a = t.start; a <= 0xFFF; ++a) {
      const std::uint8_t want = r.module.reserved(a) ? 0x00 : std::uint8_t(r.buffer.ReadBuffer(a));
      ASSERT_EQ(r.part->byte(a), want) << t.chip << " at " << std::hex << a;
    }
    EXPECT_EQ(r.part->byte(t.start + 0x7F), 0x00) << "nothing below the first programmed address";
    // The read fills the whole zone, reserved areas too.
    for (std::uint32_t a = t.start; a <= 0xFFF; ++a) r.buffer.WriteToBuffer(0x55, a);
    ASSERT_EQ(r.module.readop(), 0);
    for (std::uint32_t a = t.start; a <= 0xFFF; ++a) ASSERT_EQ(r.buffer.ReadBuffer(a), r.part->byte(a)) << std::hex << a;
    r.expect_idle();
  }
}

TEST(St62Module, AWalkFrom0845hStartsInPage21hAtOffset5) {
  Rig r(kE25);
  r.zone = {0x845, 0x84A, 0x845, 0x1000};
  ASSERT_EQ(r.module.progop(), 0);
  EXPECT_EQ(r.part->byte(0x844), 0x00);
  for (std::uint32_t a = 0x845; a <= 0x84A; ++a) EXPECT_EQ(r.part->byte(a), r.buffer.ReadBuffer(a)) << std::hex << a;
  EXPECT_EQ(r.part->byte(0x84B), 0x00);
  EXPECT_EQ(r.module.resultadr(), 0x84Au);
  // The buffer offset follows the device address: buffer 0 to device 845h.
  r.zone = {0x10, 0x15, 0x845, 0x1000};
  r.buffer.WriteToBuffer(0x99, 0x0F);
  ASSERT_EQ(r.module.readop(), 0);
  EXPECT_EQ(r.buffer.ReadBuffer(0x10), r.part->byte(0x845));
  EXPECT_EQ(r.buffer.ReadBuffer(0x0F), 0x99);
}

TEST(St62Module, AByteWhoseEchoNeverMatchesFailsAfterFiveTriesAtItsAddress) {
  Rig r(kE25, "+echo=0x123");
  const int before = r.part->programmed();
  EXPECT_EQ(r.module.progop(), 1);
  EXPECT_EQ(r.module.resultadr(), 0x123u);
  EXPECT_EQ(r.part->programmed() - before, int(0x123 - 0x80) + st62::kTries);
  r.expect_idle();
}

TEST(St62Module, ProtectionWritesByTheFlagByteAndSaysWhatThePartHolds) {
  {
    Rig r(kE25);
    EXPECT_FALSE(r.module.protect_st62());
    EXPECT_EQ(r.module.protectop(), 0);
    EXPECT_EQ(r.part->byte(0xFFA), 0xFF) << "flag byte other than FFh: FFh";
    EXPECT_TRUE(r.module.protect_st62());
    r.buffer.WriteToBuffer(0x5A, 0x100);
    ASSERT_EQ(r.module.readop(), 0);
    EXPECT_EQ(r.buffer.ReadBuffer(0x100), 0x00) << "a protected part reads no data";
  }
  {
    Rig r(kE15);
    r.part->set_byte(0xFEF, 0xFF);
    EXPECT_EQ(r.module.protectop(), 0);
    EXPECT_EQ(r.part->byte(0xFFA), 0x09) << "flag byte FFh: 09h";
  }
  {
    Rig r(kE25, "+stuck=0xFFA.3");
    EXPECT_EQ(r.module.protectop(), 1) << "a protection that did not take is no success";
    EXPECT_FALSE(r.module.protect_st62());
  }
}

TEST(St62Module, TheE65bDataEepromAndOptionByteRoundTrip) {
  Rig r(kE65B);
  ASSERT_EQ(r.module.eeprom_prog_st62(), 0);
  EXPECT_EQ(r.module.resultadr(), 0x307Fu);
  for (int i = 0; i < 128; ++i) ASSERT_EQ(r.part->eeprom(i), r.buffer.ReadBuffer(0x3000 + i)) << i;
  EXPECT_EQ(r.module.eeprom_verify_st62(), 0);
  r.buffer.WriteToBuffer(std::uint8_t(~r.buffer.ReadBuffer(0x3041)), 0x3041);
  EXPECT_EQ(r.module.eeprom_verify_st62(), 1);
  EXPECT_EQ(r.module.resultadr(), 0x3041u);
  ASSERT_EQ(r.module.eeprom_read_st62(), 0);
  EXPECT_EQ(r.buffer.ReadBuffer(0x3041), r.part->eeprom(0x41));

  r.module.set_option_byte(0xFF);
  EXPECT_EQ(r.module.option_byte(), 0xCE);
  r.module.set_option_byte(0x46);
  ASSERT_EQ(r.module.option_prog_st62(), 0);
  EXPECT_EQ(r.part->option_byte(), 0x46);
  r.module.set_option_byte(0);
  ASSERT_EQ(r.module.option_read_st62(), 0);
  EXPECT_EQ(r.module.option_byte(), 0x46);
  r.expect_idle();
}

TEST(St62Module, AnEepromThatStaysBusyEndsWithAnErrorAndAutoTellsItApart) {
  Rig r(kE65B, "+eebusy");
  EXPECT_EQ(r.module.eeprom_prog_st62(), 1);
  EXPECT_EQ(r.module.resultadr(), 0x3000u);
  EXPECT_EQ(r.module.operate(device::Op::Program, device::Selector{st62::kWithEeprom}), st62::kEepromFailed);
  EXPECT_EQ(r.module.operate(device::Op::Program, device::Selector{0}), 0) << "the P screen leaves the EEPROM alone";
  r.expect_idle();
}

TEST(St62Module, EscInAWalkStopsItWithTheLatchesIdle) {
  Rig r(kE25);
  eprom32_test::ScriptKeys keys;
  keys.keys = {0x1B};
  r.port->checks.set_keys(&keys);
  EXPECT_EQ(r.module.progop(), 1);
  EXPECT_EQ(r.part->byte(0x80), 0x00);
  r.expect_idle();
  keys.keys = {0x1B};
  EXPECT_EQ(r.module.verifyop(), 1);
  r.expect_idle();
  r.port->checks.set_keys(nullptr);
}

TEST(St62Module, ACommandByteGoesOutLeastSignificantBitFirstThenFiveClocks) {
  // Group A: clock E1h bit 0, data E2h bit 2 taken low for a 1.
  device_rig::Rig rig("st62t-mcu", {.record = true});
  serial_frame::Frame frame(*rig.port, st62::group_of(st62::kE15).frame);
  const std::size_t from = rig.latch_accesses();
  frame.exchange(0x0D, 8, 5);
  std::vector<int> bits;
  int clocks_after = 0;
  bool clock = false;
  for (const auto& [latch, value] : rig.latch_writes(from)) {
    if (latch == 0xE2 && clock) {
      bits.push_back((value & 0x04) ? 0 : 1);
      clocks_after = 0;
    }
    if (latch == 0xE1) {
      if (!clock && (value & 0x01)) ++clocks_after;
      clock = value & 0x01;
    }
  }
  EXPECT_EQ(bits, (std::vector<int>{1, 0, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(clocks_after, 5) << "five clocks follow without a data change";
}

}  // namespace
