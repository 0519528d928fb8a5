// The MCS-96 module on simulated 87C196 and 879xBH parts: words low byte first from
// 2000h in both address forms (the part takes a program or a dump from the address it is
// sent), the reserved windows, verify and blank-check addresses, the lock bits kept by
// read-modify-write, the UPROM bits, a word that never takes and ESC.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "mcs96/module.hpp"
#include "mcs96/port_profile.hpp"
#include "sim/chips/mcu/mcs96.hpp"

namespace {

struct Rig : device_rig::Rig {
  Rig(int type, const std::string& chip, std::uint32_t words = 0x80)
      : device_rig::Rig("87c196-mcu", {.part = chip, .fill = 0x00}), t(*mcs96::select(type)) {
    std::mt19937 random(3);
    for (std::uint32_t a = 0; a < 0x10000; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
    zone = {0x2000, 0x2000 + 2 * words - 1, 0x2000, 0x2000 + t.row->size};
  }
  std::uint16_t buffer_word(std::uint32_t a) const {
    return std::uint16_t(buffer.ReadBuffer(a) | buffer.ReadBuffer(a + 1) << 8);
  }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  mcs96::Selected t;
  mcu_eprom::Zone zone;
  mcs96::Mcs96Module module{*port, console, {[this] { return std::optional(t); }, [this] { return zone; }, buffer}};
  sim::chips::Mcs96Chip* part = part_as<sim::chips::Mcs96Chip>();
};

// The 87C196KR programs a word at its odd address and dumps it at the even one; the
// 8796BH programs at the address with bit 15 set and dumps relative to 2000h. Either
// part takes only the form of its own group, so a round trip shows the forms.
TEST(Mcs96Module, BothAddressFormsProgramVerifyAndReadBackSkippingTheReservedWindows) {
  for (const auto& [type, chip] : {std::pair{9, "87c196kr"}, std::pair{1, "8796bh"}}) {
    Rig r(type, chip);
    EXPECT_EQ(r.module.blankop(r.t), 0) << chip;
    EXPECT_EQ(r.module.progop(r.t), 0) << chip;
    EXPECT_EQ(r.module.resultadr(), 0x20FFu);
    for (std::uint32_t a = 0x2000; a < 0x2100; a += 2) {
      if (r.t.reserved(a)) {
        EXPECT_EQ(r.part->pulses_at(a), 0) << chip << " " << a;
        EXPECT_EQ(r.part->word(a), 0xFFFF);
      } else {
        ASSERT_EQ(r.part->word(a), r.buffer_word(a)) << chip << " " << a;
      }
    }
    EXPECT_EQ(r.module.verifyop(r.t), 0) << chip;
    console::Buffer& b = r.buffer;
    for (std::uint32_t a = 0x2000; a < 0x2100; ++a) b.WriteToBuffer(0, a);
    EXPECT_EQ(r.module.readop(r.t), 0) << chip;
    for (std::uint32_t a = 0x2000; a < 0x2100; a += 2) ASSERT_EQ(r.buffer_word(a), r.part->word(a)) << chip << " " << a;
    r.expect_idle();
  }
  Rig nmos(1, "8796bh");
  EXPECT_TRUE(nmos.t.reserved(0x201A) && nmos.t.reserved(0x207E) && !nmos.t.reserved(0x2018) && !nmos.t.reserved(0x2020));
  Rig kb(5, "87c196kb");
  EXPECT_TRUE(kb.t.reserved(0x2040) && !kb.t.reserved(0x201A));
}

TEST(Mcs96Module, VerifyAndBlankCheckReportTheByteThatDiffers) {
  Rig r(9, "87c196kr");
  r.zone = {0x2100, 0x2101, 0x2100, r.zone.devsize};
  r.buffer.WriteToBuffer(0xFF, 0x2100);
  r.buffer.WriteToBuffer(0x7F, 0x2101);
  ASSERT_EQ(r.module.progop(r.t), 0);
  r.zone = {0x2000, 0x21FF, 0x2000, r.zone.devsize};
  EXPECT_EQ(r.module.blankop(r.t), 1);
  EXPECT_EQ(r.module.resultadr(), 0x2101u) << "the low byte is FFh: the high byte's address";
  EXPECT_EQ(r.module.verifyop(r.t), 1);
  EXPECT_EQ(r.module.resultadr(), 0x2000u);
  r.expect_idle();
}

TEST(Mcs96Module, LockBitsKeepTheOtherConfigurationBits) {
  struct Case {
    int sel;
    std::uint16_t word;
  } const cases[] = {{1, 0xFFBF}, {2, 0xFF7F}, {3, 0xFF3F}};
  for (const Case& c : cases) {
    Rig r(9, "87c196kr");
    EXPECT_EQ(r.module.operate(device::Op::Security, device::Selector{c.sel}), 0);
    EXPECT_EQ(r.part->word(0x2018), c.word) << c.sel;
    r.expect_idle();
  }
  Rig a(1, "8796bh");
  EXPECT_EQ(a.module.operate(device::Op::Security, device::Key{'1'}), 0);
  EXPECT_EQ(a.part->word(0x2018), 0xFFBF);
}

TEST(Mcs96Module, UpromBitsOnlyOnTheTypesThatHaveThem) {
  Rig r(9, "87c196kr");
  EXPECT_EQ(r.module.operate(device::Op::Uprom, device::Key{'Y'}), 0);
  EXPECT_TRUE(r.part->dei() && r.part->ded());
  Rig one(9, "87c196kr");
  EXPECT_EQ(one.module.operate(device::Op::Uprom, device::Key{'2'}), 0);
  EXPECT_TRUE(!one.part->dei() && one.part->ded());
  Rig none(1, "8796bh");
  EXPECT_EQ(none.module.operate(device::Op::Uprom, device::Key{'Y'}), 1);
  EXPECT_EQ(none.programmer.latch(0xE5), 0x00) << "refused before any voltage";
}

TEST(Mcs96Module, AWordThatNeverTakesEndsTheProgramAtIt) {
  Rig r(9, "87c196kr:blank+stuck=0x2010.3");
  r.buffer.WriteToBuffer(0x00, 0x2010);
  EXPECT_EQ(r.module.progop(r.t), 1);
  EXPECT_EQ(r.module.resultadr(), 0x2010u);
  EXPECT_EQ(r.part->pulses_at(0x2012), 0);
  r.expect_idle();
  Rig slow(12, "87c196mc:blank+pulses=6");
  EXPECT_EQ(slow.module.progop(slow.t), 1) << "a five-pulse train is short for it";
  EXPECT_EQ(slow.module.resultadr(), 0x2000u);
}

TEST(Mcs96Module, EscStopsTheWalkAtTheCurrentWord) {
  Rig r(9, "87c196kr");
  gang_rig::EscAfter esc(2);
  r.port->checks.set_keys(&esc);
  EXPECT_EQ(r.module.progop(r.t), 1);
  EXPECT_EQ(r.module.resultadr(), 0x2020u);
  r.expect_idle();
}

TEST(Mcs96Types, ZonesRunFrom2000h) {
  EXPECT_EQ(mcs96::select(24)->row->size, 0xE000u) << "87C196CB: 2000h-FFFFh";
  EXPECT_EQ(mcs96::select(9)->pulses, 25);
  EXPECT_EQ(mcs96::select(6)->pulses, 5);
  EXPECT_FALSE(mcs96::select(25));
}

}  // namespace
