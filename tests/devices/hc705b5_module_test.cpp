// The hc705b5-mcu module and the 68HC705 link on simulated B5-family parts: program,
// verify, blank check, read, erase and OPTR on both loader paths, the link's failures and
// the loaders' own contract.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "device_rig.hpp"
#include "hc705_boot/loaders.hpp"
#include "hc705b5/module.hpp"
#include "hc705b5/port_profile.hpp"
#include "sim/chips/mcu/hc705b.hpp"

namespace {

using hc705b5::kLinkFailure;
using hc705b5::kWrongByte;

struct Rig : device_rig::Rig {
  Rig(const std::string& chip, int type_number)
      : device_rig::Rig("hc705b5-mcu", {.part = chip, .init_pins = true, .buffer_size = 0x8000, .fill = 0x00}),
        type(type_number) {
    hc705b5::fill_for_type(hc705b5::type_row(type), buffer);
  }
  // Every supply off and every switch open.
  void expect_unpowered() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }
  // A pattern over the type's stream range.
  void pattern() {
    const hc705b5::TypeRow& row = hc705b5::type_row(type);
    for (std::uint32_t a = row.first; a <= row.last; ++a) buffer.WriteToBuffer(std::uint8_t(a * 7 + 3), a);
    module.mask_buffer();
  }

  int type;
  sim::chips::Hc705bPart* part = part_as<sim::chips::Hc705bPart>();
  console::Buffer image{std::vector<std::uint8_t>(0x8000, 0x00), {0x3000, 0}};
  hc705b5::Hc705b5Module module{*port, [this] { return type; }, buffer, image};
};

struct Case {
  int type;
  const char* chip;
};

// Both loader paths, EPROM and EEPROM rows: the part ends holding the buffer over the
// stream range, verify and a read agree, a blank check finds the first byte programmed.
TEST(Hc705b5Module, ProgramVerifyReadAndBlankCheckOnEachPath) {
  for (const Case c : {Case{0, "mc68hc705b5"}, Case{1, "mc68hc805b6"}, Case{3, "mc68hc705b16"}, Case{5, "mc68hc705x32"},
                       Case{6, "mc68hc05b6"}}) {
    SCOPED_TRACE(c.chip);
    Rig r(c.chip, c.type);
    const hc705b5::TypeRow& row = hc705b5::type_row(c.type);
    EXPECT_EQ(r.module.blankop(), 0);
    r.pattern();
    ASSERT_EQ(r.module.progop(), 0);
    int wrong = 0;
    for (std::uint32_t a = row.first; a <= row.last; ++a) {
      const bool holds = std::uint8_t(r.buffer.ReadBuffer(a)) == r.part->memory(std::uint16_t(a));
      wrong += !holds && !(a == 0x0100 && row.path == hc705_boot::Path::Usart);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(r.module.verifyop(), 0);
    EXPECT_EQ(r.module.blankop(), kWrongByte);
    std::vector<std::uint8_t> before;
    for (std::uint32_t a = 0; a < row.size; ++a) before.push_back(std::uint8_t(r.buffer.ReadBuffer(a)));
    for (std::uint32_t a = 0; a < row.size; ++a) r.buffer.WriteToBuffer(0x5A, a);
    EXPECT_EQ(r.module.operate(device::Op::Read, {}), 0);
    for (std::uint32_t a = row.first; a <= row.last; ++a)
      if (a != 0x0100 || row.path != hc705_boot::Path::Usart) {
        ASSERT_EQ(std::uint8_t(r.buffer.ReadBuffer(a)), before[a]) << std::hex << a;
      }
    r.expect_unpowered();
  }
}

TEST(Hc705b5Module, UsartTypesSendFfForOptrAndLeaveTheBufferByte) {
  Rig r("mc68hc705x32", 5);
  r.pattern();
  const int kept = r.buffer.ReadBuffer(0x0100);
  ASSERT_EQ(r.module.progop(), 0);
  EXPECT_EQ(r.part->memory(0x0100), 0xFF);
  EXPECT_EQ(r.buffer.ReadBuffer(0x0100), kept);
}

TEST(Hc705b5Module, Type2ProgramsTheEpromAndZerosTheEepromRow) {
  Rig r("mc68hc705b16", 2);
  for (std::uint32_t a = 0x0100; a <= 0x01FF; ++a) r.buffer.WriteToBuffer(0x12, a);
  r.buffer.WriteToBuffer(0xA5, 0x0300);
  r.buffer.WriteToBuffer(0x3C, 0x3FFF);
  ASSERT_EQ(r.module.progop(), 0);
  EXPECT_EQ(r.part->memory(0x0300), 0xA5);
  EXPECT_EQ(r.part->memory(0x3FFF), 0x3C);
  EXPECT_EQ(r.part->memory(0x0150), 0x00) << "the EEPROM row takes 00h whatever the buffer holds";
  EXPECT_EQ(r.module.verifyop(), 0) << "verify skips 0100h-01FFh";
}

TEST(Hc705b5Module, EepromEraseThenBlankCheck) {
  for (const Case c : {Case{3, "mc68hc705b16"}, Case{5, "mc68hc705x32"}}) {
    SCOPED_TRACE(c.chip);
    Rig r(c.chip, c.type);
    for (std::uint16_t a = 0x0100; a <= 0x01FF; ++a) r.part->preset(a, std::uint8_t(a));
    EXPECT_EQ(r.module.blankop(), kWrongByte);
    EXPECT_EQ(r.module.operate(device::Op::Erase, {}), 0);
    EXPECT_EQ(r.part->memory(0x0101), 0xFF);
    EXPECT_EQ(r.module.blankop(), 0);
    r.expect_unpowered();
  }
}

TEST(Hc705b5Module, OptionRegisterProgramAndReadOnBothPaths) {
  for (const Case c : {Case{0, "mc68hc705b5"}, Case{3, "mc68hc705b16"}, Case{5, "mc68hc705x32"}}) {
    SCOPED_TRACE(c.chip);
    Rig r(c.chip, c.type);
    const std::uint8_t value = c.type == 0 ? 0x5A : 0xA5;  // EPROM bits go 0 -> 1, EEPROM 1 -> 0
    EXPECT_EQ(r.module.optr_prog(value), 0);
    EXPECT_EQ(r.part->memory(0x0100), value);
    r.image.WriteToBuffer(0x00, 0x0100);
    EXPECT_EQ(r.module.optr_read(), 0);
    EXPECT_EQ(r.image.ReadBuffer(0x0100), value);
    r.expect_unpowered();
  }
}

TEST(Hc705b5Module, APartThatNeverSyncsFailsUnpowered) {
  for (const Case c : {Case{0, "mc68hc705b5+nosync"}, Case{4, "mc68hc705x32+nosync"}}) {
    SCOPED_TRACE(c.chip);
    Rig r(c.chip, c.type);
    EXPECT_EQ(r.module.progop(), kLinkFailure);
    EXPECT_FALSE(r.module.load_error());
    r.expect_unpowered();
  }
}

TEST(Hc705b5Module, AStuckCellReportsItsAddress) {
  Rig r("mc68hc705b5+stuck=0x0805.3", 0);
  r.buffer.WriteToBuffer(0xFF, 0x0805);
  EXPECT_EQ(r.module.progop(), kWrongByte);
  EXPECT_EQ(r.module.fail_address(), 0x0805u);
  EXPECT_EQ(r.part->memory(0x0806), 0x00) << "nothing after the failing address";
  r.expect_unpowered();
}

TEST(Hc705b5Module, ALoaderMemoryByteThatDoesNotReadBackStopsBeforeThePartStarts) {
  Rig r("mc68hc705b5+sramfault=5", 0);
  EXPECT_EQ(r.module.progop(), kLinkFailure);
  EXPECT_EQ(r.module.load_error(), std::optional<int>(5));
  EXPECT_FALSE(r.part->running());
  r.expect_unpowered();
}

// Every row: a loader-memory loader is 256 bytes with its count, the USART ones fit the
// RAM; each sums to 00h over the bytes the part runs.
TEST(Hc705b5Loaders, EveryRowKeepsItsContract) {
  int rows = 0;
  for (const hc705_boot::Loader& l : hc705_boot::b5_loaders()) {
    SCOPED_TRACE(std::string(l.name));
    ++rows;
    std::span<const std::uint8_t> code = l.bytes;
    if (l.path == hc705_boot::Path::LoaderMemory) {
      ASSERT_EQ(l.bytes.size(), 256u);
      code = l.bytes.subspan(1, l.bytes[0]);
      EXPECT_TRUE(std::all_of(l.bytes.begin() + 1 + l.bytes[0], l.bytes.end(), [](std::uint8_t b) { return b == 0xFF; }));
    }
    EXPECT_LE(code.size(), 0xAAu) << "0050h-00F9h";
    EXPECT_EQ(std::accumulate(code.begin(), code.end(), 0) % 256, 0);
    for (int type : l.types) EXPECT_EQ(hc705_boot::find_b5_loader(type, l.operation), &l);
  }
  EXPECT_EQ(rows, 24);
  for (int type = 0; type < hc705b5::kTypeCount; ++type)
    for (auto op : {hc705_boot::Operation::Read, hc705_boot::Operation::Program, hc705_boot::Operation::OptrRead,
                    hc705_boot::Operation::OptrProgram})
      EXPECT_TRUE(hc705_boot::find_b5_loader(type, op)) << type;
}

// A loader that arrives with one bit wrong fails its own sum and never sends its 55h.
TEST(Hc705b5Loaders, ALoaderThatDoesNotHoldTogetherStaysSilent) {
  Rig r("mc68hc705x32+noise=3", 5);
  EXPECT_EQ(r.module.progop(), kLinkFailure);
  EXPECT_EQ(r.part->sent(), 0) << "nothing came back";
  r.expect_unpowered();
}

}  // namespace
