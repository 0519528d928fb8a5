// The pic-17c75x module on simulated parts: the PIC17C75x over the word bus with its
// fuse sequences, the PIC16C92x over the serial engine with MCLR on the VHH ramp, both
// verified at VDD max and min, the over-current test, the protect steps.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "pic17/pic17c75x.hpp"
#include "pic17/port_profile.hpp"
#include "platform/port_trace.hpp"
#include "sim/chips/mcu/pic16_serial.hpp"
#include "sim/chips/mcu/pic17_word_bus.hpp"

namespace {

using pic17::Config75;

struct Rig : device_rig::Rig {
  Rig(int type, const std::string& chip, bool overcurrent = false)
      : device_rig::Rig("pic-17c75x", {.part = chip, .configure = [overcurrent](sim::SimConfig& c) { c.overcurrent = overcurrent; }, .record = true, .fill = 0x00}) {
    const auto tables = pic17::pic17c75x_tables();
    working = *pic17::decode75(*tables.row(0, type));
    zone.bufend = 2 * working.words - 1;
    std::mt19937 noise{std::uint32_t(type)};
    const std::uint8_t high = working.parallel ? 0xFF : 0x3F;
    for (std::uint32_t a = 0; a < 2 * working.words; a += 2) {
      buffer.WriteToBuffer(std::uint8_t(noise()), a);
      buffer.WriteToBuffer(std::uint8_t(noise() & high), a + 1);
    }
  }
  std::uint16_t buffer_word(std::uint32_t w) const {
    return std::uint16_t(buffer.ReadBuffer(2 * w) | buffer.ReadBuffer(2 * w + 1) << 8);
  }
  std::uint16_t part_word(std::uint32_t w) const { return word_bus ? word_bus->word(w) : serial->word(w); }
  int config_op(Config75 op) { return module.operate(device::Op::Security, device::Selector{int(op)}); }
  std::vector<platform::LatchAccess> writes() const {
    std::vector<platform::LatchAccess> w;
    for (const auto& a : platform::latch_accesses(trace().transfers(), 0x2E0))
      if (a.kind == platform::LatchAccess::Kind::Write) w.push_back(a);
    return w;
  }
  // Rises of line A (latch E3h bit 0) while VPP is on pin 32 (Vop switch EBh bit 7).
  int line_a_pulses() const {
    int rises = 0;
    bool high = false, vpp = false;
    for (const auto& a : writes()) {
      if (a.code == 0xEB) vpp = a.value & 0x80;
      if (a.code == 0xE3) {
        if ((a.value & 1) && !high && vpp) ++rises;
        high = a.value & 1;
      }
    }
    return rises;
  }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  sim::chips::Pic17WordBusChip* word_bus = part_as<sim::chips::Pic17WordBusChip>();
  sim::chips::Pic16SerialChip* serial = part_as<sim::chips::Pic16SerialChip>();
  pic17::Working75 working;
  pic17::Values75 values;
  pic17::Zone75 zone;
  pic17::Pic17c75xModule module{*port,
                                {.working = [this] { return working; },
                                 .zone = [this] { return zone; },
                                 .buffer = &buffer,
                                 .values = &values}};
};

constexpr int kVddMax = 130, kVddMin = 108;

// Program, verify at VDD max and min, read back; then the blank check fails.
TEST(Pic17c75xModule, BothCoresProgramVerifyAtBothMarginsAndReadBack) {
  for (const auto& [type, chip] : {std::pair{2, "pic17c752"}, std::pair{1, "pic16c924"}}) {
    SCOPED_TRACE(chip);
    Rig r(type, chip);
    r.values.ids = {1, 2, 3, 4};
    ASSERT_EQ(r.module.blankop(), pic17::kOk);
    ASSERT_EQ(r.module.progop(), pic17::kOk);
    r.expect_idle();
    for (std::uint32_t w = 0; w < r.working.words; w += 37) ASSERT_EQ(r.part_word(w), r.buffer_word(w)) << w;
    ASSERT_EQ(r.module.verifyop(1, kVddMax), pic17::kOk);
    ASSERT_EQ(r.module.verifyop(1, kVddMin), pic17::kOk);
    const console::Buffer image = r.buffer;
    for (std::uint32_t a = 0; a < 0x10000; ++a) r.buffer.WriteToBuffer(0, a);
    ASSERT_EQ(r.module.readop(), pic17::kOk);
    for (std::uint32_t a = 0; a < 2 * r.working.words; ++a) ASSERT_EQ(r.buffer.ReadBuffer(a), image.ReadBuffer(a)) << a;
    EXPECT_EQ(r.module.blankop(), pic17::kWord);
    EXPECT_EQ(r.module.resultadr(), 0u);
    r.expect_idle();
  }
}

// The 14-bit program raises VHH one code at a time from 52 to 207 and waits 150 ms; the
// IDs follow the words; a protected configuration takes two passes.
TEST(Pic17c75xModule, SerialCoreRampIdsAndProtectedConfiguration) {
  Rig r(1, "pic16c924");
  r.zone.bufend = 0x1F;
  r.values.ids = {0xA, 0xB, 0xC, 0xD};
  ASSERT_EQ(r.module.progop(), pic17::kOk);
  std::vector<int> vhh;
  for (const auto& a : r.writes())
    if (a.code == 0xE6 && a.value) vhh.push_back(a.value - 10);
  std::vector<int> ramp = {50};
  for (int code = 52; code <= 207; ++code) ramp.push_back(code);
  ASSERT_GE(vhh.size(), ramp.size());
  EXPECT_EQ(std::vector<int>(vhh.begin(), vhh.begin() + std::ptrdiff_t(ramp.size())), ramp);
  // 150 ms, then the program's 100 ms, pass between the last code and the next transfer.
  const auto& t = r.trace().transfers();
  for (std::size_t i = 0; i + 2 < t.size(); ++i)
    if (t[i].value == 0xE6 && t[i + 1].value == 217) {
      EXPECT_GE(t[i + 2].time_ns - t[i + 1].time_ns, 250'000'000u);
      break;
    }
  for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(r.serial->word(0x2000 + i), 0x3F8A + i);

  r.values.config = 0x0D;  // all protected
  ASSERT_EQ(r.config_op(Config75::Program), pic17::kOk);
  EXPECT_EQ(r.serial->configuration() & 0x3F, 0x0D);
  EXPECT_EQ(r.serial->configuration() >> 8 & 0x3F, 0);
  r.values = {};
  ASSERT_EQ(r.config_op(Config75::Read), pic17::kOk);
  EXPECT_EQ(r.values.config & 0x3F, 0x0D);
  ASSERT_EQ(r.config_op(Config75::ReadIds), pic17::kOk);
  EXPECT_EQ(r.values.ids, (std::array<std::uint8_t, 4>{0xA, 0xB, 0xC, 0xD}));
  EXPECT_EQ(r.module.verifyop(0, kVddMax), pic17::kWord) << "protected words read 0000h";
  r.expect_idle();
}

// The fuse byte: its 0 bits pulsed at FE00h-FE04h, FE06h, FE0Eh, FE0Fh; the steps over
// FE05h and FE07h-FE0Dh are the 3 and 21 extra pulses of line A; read and verify.
TEST(Pic17c75xModule, FuseSequences) {
  Rig r(3, "pic17c756");
  r.values.fuses = 0xFF;
  r.trace().clear();
  ASSERT_EQ(r.config_op(Config75::Program), pic17::kOk);
  EXPECT_EQ(r.line_a_pulses(), 1 + 8 * 3 + 3 + 21) << "FFh programs nothing but the address steps";
  r.values.fuses = 0x5A;
  r.trace().clear();
  ASSERT_EQ(r.config_op(Config75::Program), pic17::kOk);
  EXPECT_EQ(r.line_a_pulses(), 1 + 8 * 3 + 3 + 21 + 4 * 3);
  const int location[] = {0, 1, 2, 3, 4, 6, 14, 15};
  for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(r.word_bus->fuse_pulses(location[bit]) > 0, !(0x5A >> bit & 1)) << bit;
  r.values.fuses = 0;
  ASSERT_EQ(r.config_op(Config75::Read), pic17::kOk);
  EXPECT_EQ(r.values.fuses, 0x5A);
  EXPECT_EQ(r.config_op(Config75::Verify), pic17::kOk);
  r.values.fuses = 0x5B;
  EXPECT_EQ(r.config_op(Config75::Verify), pic17::kIdOrFuse);
  r.expect_idle();
}

// The protect screen's pattern 2Fh must read back whole; the fuse byte kept for the
// buffer is not changed by it.
TEST(Pic17c75xModule, ProtectVerifyComparesTheWholePattern) {
  Rig r(2, "pic17c752");
  r.values.fuses = 0xF7;
  ASSERT_EQ(r.config_op(Config75::ProtectProgram), pic17::kOk);
  EXPECT_EQ(r.values.fuses, 0xF7);
  EXPECT_EQ(r.config_op(Config75::ProtectVerify), pic17::kOk);
  EXPECT_TRUE(r.word_bus->protected_part());

  Rig twice(2, "pic17c752");
  twice.values.fuses = 0xF7;
  ASSERT_EQ(twice.config_op(Config75::Program), pic17::kOk);
  ASSERT_EQ(twice.config_op(Config75::ProtectProgram), pic17::kOk);
  EXPECT_EQ(twice.config_op(Config75::ProtectVerify), pic17::kConfig) << "27h read, not 2Fh";
}

// On the programmer model with the test, a supply that trips the line above the
// threshold stops the operation before the part is driven; other models skip the test.
TEST(Pic17c75xModule, OverCurrentStopsBeforeTheOperation) {
  Rig r(3, "pic17c756", true);
  r.port->edition.PROGRAMMER = 2;
  EXPECT_EQ(r.module.progop(), pic17::kOverCurrent);
  EXPECT_EQ(r.module.readop(), pic17::kOverCurrent);
  EXPECT_EQ(r.module.blankop(), pic17::kOverCurrent);
  EXPECT_EQ(r.word_bus->pulses(), 0);
  r.expect_idle();

  Rig other(3, "pic17c756", true);
  other.zone.bufend = 0x1F;
  EXPECT_EQ(other.module.progop(), pic17::kOk);
}

}  // namespace
