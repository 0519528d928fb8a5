// The gang EEPROM engine against the page-write flash EEPROM with data protection and
// the boot-block flash with a status register: program, verify, read back, erase.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

#include "eeprom_gang_rig.hpp"

namespace {

using eeprom_gang::GangZone;
using eeprom_gang::kAllSockets;
using eeprom_gang_test::Rig;
using eprom32_test::random_bytes;

TEST(EepromGangParts, APageFlashKeepsEachSocketsNeighboursAndHonoursItsDataProtection) {
  // Each page is erased and written as one: the bytes around a zone inside the pages
  // survive only because the engine rewrites them.
  Rig rig("SST", "28EE011(29EE010)", "sst29ee010");
  for (int s = 0; s < 4; ++s)
    for (std::uint32_t a = 0x1000; a < 0x1100; ++a) rig.chip(s).preload(a, std::uint8_t(0x20 * s + (a & 0x1F)));
  const auto bytes = random_bytes(0x80, 3);
  rig.load(bytes, 0x1040);
  const GangZone z{0x1040, 0x10BF, 0x1040};
  ASSERT_EQ(rig.engine.progop(z, rig.buffer), 0);
  EXPECT_FALSE(rig.record().any_failed());
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(rig.chip(s).write_cycles(), 2);
    EXPECT_EQ(rig.cell(s, 0x103F), 0x20 * s + 0x1F);
    EXPECT_EQ(rig.cell(s, 0x1040), bytes.front());
    EXPECT_EQ(rig.cell(s, 0x10BF), bytes.back());
    EXPECT_EQ(rig.cell(s, 0x10C0), 0x20 * s + 0x00);
  }
  EXPECT_EQ(rig.engine.verifyop(z, rig.buffer, kAllSockets), 0);

  // Protection on: plain page writes are refused until the reset sequence.
  EXPECT_EQ(rig.engine.protectop('P'), 0);
  for (int s = 0; s < 4; ++s) EXPECT_TRUE(rig.chip(s).sdp_on()) << s;
  rig.load(std::vector<std::uint8_t>(0x80, 0x00), 0x1040);
  rig.record().clear();
  EXPECT_EQ(rig.engine.progop(z, rig.buffer), 1);
  EXPECT_EQ(rig.cell(1, 0x1040), bytes.front());
  rig.record().clear();
  EXPECT_EQ(rig.engine.protectop('R'), 0);
  EXPECT_EQ(rig.engine.progop(z, rig.buffer), 0);
  EXPECT_EQ(rig.engine.verifyop(z, rig.buffer, kAllSockets), 0);
  EXPECT_EQ(rig.cell(3, 0x10BF), 0x00);
  EXPECT_TRUE(rig.idle());
}

TEST(EepromGangParts, ABootBlockFlashErasesItsBlocksAndProgramsTheBootBlockToo) {
  struct Case {
    const char* name;
    const char* chips;
    std::uint32_t boot;  // the boot block's first byte
  } cases[] = {{"28F001BX-B", "28f001bx-b", 0x00000}, {"28F001BX-T", "28f001bx-t", 0x1E000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig("INTEL", c.name, c.chips);
    for (int s = 0; s < 4; ++s)
      for (std::uint32_t a : {c.boot, c.boot + 0x1FFFu, 0x10000u, 0x1C000u, 0x03000u}) rig.chip(s).preload(a, 0x00);
    eeprom_gang::EraseChoice all;  // every block, the boot block with VHH on OE
    EXPECT_EQ(rig.engine.eraseop(kAllSockets, all), 0);
    EXPECT_TRUE(rig.idle());
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(rig.chip(s).erases(), 4) << s;
      for (std::uint32_t a : {c.boot, c.boot + 0x1FFFu, 0x10000u, 0x1C000u, 0x03000u}) EXPECT_EQ(rig.cell(s, a), 0xFF) << s << " " << a;
    }
    EXPECT_EQ(rig.engine.blankop({0, 0x1FFFF, 0}, kAllSockets), 0);

    // A zone across the boot block's edge: its bytes need VHH on OE, the others not.
    const std::uint32_t first = c.boot == 0 ? 0x1F80 : 0x1DF80;
    const auto bytes = random_bytes(0x100, 5);
    rig.load(bytes, first);
    const GangZone z{first, first + 0xFF, first};
    ASSERT_EQ(rig.engine.progop(z, rig.buffer), 0);
    EXPECT_FALSE(rig.record().any_failed());
    EXPECT_EQ(rig.engine.verifyop(z, rig.buffer, kAllSockets), 0);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(rig.cell(s, first), bytes.front()) << s;
      EXPECT_EQ(rig.cell(s, first + 0xFF), bytes.back()) << s;
    }
    EXPECT_TRUE(rig.idle());
  }
}

// The packages off the JEDEC EEPROM pinout: a full random content read back from each
// socket lands in the buffer byte for byte, which takes every address line from its own
// pin and WE, held high for the read, from the one the package has it on.
struct PinoutPart {
  const char *maker, *name, *chips;
  std::uint32_t bytes;
};

const PinoutPart kPinoutParts[] = {
    {"ATMEL", "AT29C256", "at29c256", 0x8000},           // WE on pin 1, A14 on pin 27
    {"DALLAS", "DS1645Y/AB", "ds1645y", 0x20000},        // SRAM pinout: A14 pin 3, A15 pin 31, WE pin 29
    {"SGS-THOMSON", "MK48Z512/Y", "mk48z512", 0x80000},  // and A17 on pin 30, A18 on pin 1
};

// The part and the socket read.
class PinoutRead : public testing::TestWithParam<std::tuple<PinoutPart, int>> {};

TEST_P(PinoutRead, PartsOnTheirOwnPinoutsReadBackTheirWholeContents) {
  const auto& [c, s] = GetParam();
  Rig rig(c.maker, c.name, c.chips);
  const auto bytes = random_bytes(c.bytes, 7 + s);
  for (std::uint32_t a = 0; a < c.bytes; ++a) rig.chip(s).preload(a, bytes[a]);
  rig.load(std::vector<std::uint8_t>(c.bytes, 0x00));
  ASSERT_EQ(rig.engine.readop({0, c.bytes - 1, 0}, rig.buffer, s), 0);
  std::uint32_t differ = 0;
  for (std::uint32_t a = 0; a < c.bytes; ++a) differ += rig.buffer.ReadBuffer(a) != bytes[a];
  EXPECT_EQ(differ, 0u);
  EXPECT_EQ(rig.chip(s).write_cycles(), 0);
  EXPECT_TRUE(rig.idle());
}

std::string part_name(const char* name) {
  std::string id;
  for (const char* c = name; *c; ++c) id += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return id;
}

INSTANTIATE_TEST_SUITE_P(EepromGangParts, PinoutRead,
                         testing::Combine(testing::ValuesIn(kPinoutParts), testing::Range(0, 4)),
                         [](const testing::TestParamInfo<std::tuple<PinoutPart, int>>& info) {
                           return part_name(std::get<0>(info.param).name) + "_socket" +
                                  std::to_string(std::get<1>(info.param) + 1);
                         });

}  // namespace

namespace {

// A full random image through the page write and back, every byte of every socket: the
// page write sends nothing but the page's bytes to a part without a command register, and
// waits for a part that takes its whole page program time.
const PinoutPart kPageWriteParts[] = {
    {"XICOR", "X28C512/C512I", "x28c512", 0x10000},  // no command register
    {"ATMEL", "AT29C256", "at29c256", 0x8000},       // 10 ms a page after the load window
    {"ATMEL", "AT29C020", "at29c020", 0x40000},      // 256-byte sectors, A17 on device pin 30
};

class PageWrite : public testing::TestWithParam<PinoutPart> {};

TEST_P(PageWrite, PageWritePartsTakeAFullRandomImageByteForByte) {
  const PinoutPart& c = GetParam();
  Rig rig(c.maker, c.name, c.chips);
  const auto bytes = random_bytes(c.bytes, 11);
  rig.load(bytes);
  const GangZone z{0, c.bytes - 1, 0};
  EXPECT_EQ(rig.engine.progop(z, rig.buffer), 0);
  EXPECT_FALSE(rig.record().any_failed()) << rig.record().failadr[0];
  for (int s = 0; s < 4; ++s) {
    std::uint32_t differ = 0;
    for (std::uint32_t a = 0; a < c.bytes; ++a) differ += rig.cell(s, a) != bytes[a];
    EXPECT_EQ(differ, 0u) << s;
    EXPECT_EQ(rig.chip(s).write_cycles(), int(c.bytes / rig.chip(s).type().page)) << s;
  }
  EXPECT_EQ(rig.engine.verifyop(z, rig.buffer, kAllSockets), 0);
  EXPECT_TRUE(rig.idle());
}

INSTANTIATE_TEST_SUITE_P(EepromGangParts, PageWrite, testing::ValuesIn(kPageWriteParts),
                         [](const testing::TestParamInfo<PinoutPart>& info) { return part_name(info.param.name); });

}  // namespace
