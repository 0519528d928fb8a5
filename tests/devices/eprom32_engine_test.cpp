// The four-socket 32-pin EPROM engine through the simulator: the adaptor's latch
// traffic, program, verify, blank check and read on every pin arrangement, and the
// failures of single sockets.

#include <gtest/gtest.h>

#include "eprom32_rig.hpp"

namespace {

using eprom32_test::Eprom32Rig;
using eprom32_test::random_bytes;
using eprom_gang::Bus32;
using eprom_gang::bus32_plan;

// Exercises the byte-wide four-socket engine, first at the level of Bus32's latch writes, then
// through whole operations on simulated parts. A test sets the rig's setting and zone, loads the
// buffer and calls blankop, progop, verifyop or readop; it then compares cells, pulse counts and
// the failure record. That record holds a mask in textool, bit s for socket s, and an address per
// socket in tooladr. It carries over from one operation to the next on the same engine, so the
// order of calls within a test matters.
constexpr std::uint32_t k1Mbit = 0x20000;

TEST(Eprom32Bus, LatchTrafficOfTheBusRoutines) {
  Eprom32Rig rig(k1Mbit, 0, 0, 2);
  Bus32 bus(rig.port->lines, rig.port->io, *bus32_plan(0, 0), 0);
  std::size_t from = rig.accesses();
  bus.DATASET(0xA5);
  // One data byte spans two latches: 0xA5 leaves 0x45 in 0xE2 and its remaining set bit in bit 0
  // of 0xE3. The gather call joins the two again.
  EXPECT_EQ(rig.writes_since(from), (std::vector<std::pair<int, int>>{{0xE2, 0x45}, {0xE3, 0xFF}}));
  EXPECT_EQ(Bus32::gather(0x45, 0x01), 0xA5);

  from = rig.accesses();
  bus.ADRSET(0x00001);
  auto w = rig.writes_since(from);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0].first, 0xE0);
  // Address bit 0 sits in bit 7 of 0xE1, and bit 16, checked below, in bit 5 of 0xE0. For the
  // other latches only the order of writes is fixed here.
  EXPECT_EQ(w[1], (std::pair<int, int>{0xE1, 0x80}));
  EXPECT_EQ(w[2].first, 0xE3);
  EXPECT_EQ(w[3].first, 0xE4);
  bus.ADRSET(0x10000);
  EXPECT_EQ(rig.programmer.latch(0xE1), 0x00);
  EXPECT_TRUE(rig.programmer.latch(0xE0) & 0x20);

  bus.PULLHI();
  EXPECT_EQ(rig.programmer.latch(0xE2), 0xFF) << "pin 20 released too";
  for (int s = 0; s < 4; ++s) {
    bus.PGMREAD(s);
    EXPECT_EQ(rig.programmer.latch(0xE0) & 0x07, 0x07) << s;
    EXPECT_TRUE(rig.programmer.latch(0xE3) & 0x02) << s;
  }

  Bus32 paged(rig.port->lines, rig.port->io, *bus32_plan(2, 1), 2);
  from = rig.accesses();
  paged.PGMACT();
  paged.PGMUNACT();
  std::vector<int> codes;
  for (const auto& [code, value] : rig.writes_since(from)) codes.push_back(code);
  // The order over both calls is compared, not the values, so swapping two latches in either
  // routine fails here.
  EXPECT_EQ(codes, (std::vector<int>{0xE3, 0xE0, 0xE4, 0xE4, 0xE3, 0xE0}));
}

// A plan exists per pair of pintype and ptype: pintype 2 has sizes 0 and 1 but not 2, although
// pintype 0 does have a size 2.
TEST(Eprom32Bus, PgmactHasNoEntryOutsideItsTable) {
  EXPECT_FALSE(bus32_plan(3, 0));
  EXPECT_FALSE(bus32_plan(0, 4));
  EXPECT_FALSE(bus32_plan(2, 2));
  EXPECT_TRUE(bus32_plan(1, 0));
}

TEST(Eprom32Engine, ProgramVerifyReadAndBlankOnEveryPinArrangement) {
  struct Case {
    std::uint32_t size;
    int pintype, ptype, speed;
  } cases[] = {{k1Mbit, 0, 0, 2},   {0x40000, 0, 1, 1}, {0x80000, 0, 2, 4}, {0x100000, 0, 3, 11},
               {k1Mbit, 1, 0, 9},   {0x10000, 2, 0, 2}, {k1Mbit, 2, 1, 2},  {k1Mbit, 0, 0, 13},
               {k1Mbit, 0, 0, 6},   {k1Mbit, 0, 0, 7},  {k1Mbit, 0, 0, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pin " << c.pintype << " size " << c.ptype << " speed " << c.speed);
    Eprom32Rig rig(c.size, c.pintype, c.ptype, c.speed);
    // A zone across a page and the top address lines.
    rig.zone = {0, 0x17FF, c.size - 0x1000, c.size};
    EXPECT_EQ(rig.engine.blankop(rig.setting, rig.zone), 0);
    const auto image = random_bytes(0x1800, unsigned(c.size + c.speed));
    rig.load(image);
    EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 0);
    EXPECT_TRUE(rig.idle());
    EXPECT_EQ(rig.engine.failures().textool, 0);
    for (int s = 0; s < 4; ++s)
      for (std::uint32_t a = 0; a < 0x1000; a += 0x111) ASSERT_EQ(rig.cell(s, c.size - 0x1000 + a), image[a]) << s;
    EXPECT_EQ(rig.engine.verifyop(rig.setting, rig.zone, rig.buffer), 0);
    // Without clearing, a readop that stored nothing would still match the loaded image.
    rig.buffer.fill(0);
    EXPECT_EQ(rig.engine.readop(rig.setting, rig.zone, rig.buffer), 0);
    for (std::uint32_t a = 0; a < 0x1000; ++a) ASSERT_EQ(rig.buffer.ReadBuffer(a), image[a]) << a;
    // The parts now hold data, so this blank check must fail in all four sockets; it also shows
    // that 1, not 0, reports a failure here.
    EXPECT_EQ(rig.engine.blankop(rig.setting, rig.zone), 1);
    EXPECT_EQ(rig.engine.failures().textool, 0x0F);
    EXPECT_TRUE(rig.idle());
  }
}

TEST(Eprom32Engine, AStuckBitFailsItsSocketAloneAtItsAddress) {
  // Address and bit are written in decimal: 16.3 is bit 3 of byte 16. With an all-zero image the
  // stuck bit leaves 1 << 3 = 0x08 in that cell.
  Eprom32Rig rig(k1Mbit, 0, 0, 2, "eprom32:eprom,eprom+slow=16.3,eprom+stuck=16.3,eprom");
  rig.zone = {0, 0xFF, 0, k1Mbit};
  std::vector<std::uint8_t> image(0x100, 0x00);
  rig.load(image);
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 1);
  EXPECT_EQ(rig.engine.failures().textool, 0x04);
  EXPECT_EQ(rig.engine.failures().tooladr[2], 16u);
  EXPECT_EQ(rig.cell(1, 16), 0x00) << "the slow cell took its second pulse";
  EXPECT_EQ(rig.cell(2, 16), 0x08);
  // The programming pulse is common to the sockets, so a failed socket is only left out of
  // checking, not out of programming.
  EXPECT_EQ(rig.cell(2, 17), 0x00) << "the failed socket took the later bytes' pulses";
  EXPECT_EQ(rig.row_text(8, 72, 76), "000FF") << "the last address of the pass";
  // Verify skips the failed socket and keeps its address.
  EXPECT_EQ(rig.engine.verifyop(rig.setting, rig.zone, rig.buffer), 1);
  EXPECT_EQ(rig.engine.failures().textool, 0x04);
  EXPECT_EQ(rig.engine.failures().tooladr[2], 16u);
}

TEST(Eprom32Engine, AllFourFailingEndsThePassAtThatAddress) {
  Eprom32Rig rig(k1Mbit, 0, 0, 2, "eprom32:eprom+stuck=5.0,eprom+stuck=5.0,eprom+stuck=5.0,eprom+stuck=5.0");
  rig.zone = {0, 0xFF, 0, k1Mbit};
  rig.load(std::vector<std::uint8_t>(0x100, 0x00));
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 1);
  EXPECT_EQ(rig.engine.failures().textool, 0x0F);
  // The pass ends once the mask reaches 0x0F, and resultadr keeps the address at which that
  // happened.
  EXPECT_EQ(rig.engine.failures().resultadr, 5u);
  EXPECT_EQ(rig.cell(0, 6), 0xFF) << "nothing after the address where the last socket failed";
  EXPECT_TRUE(rig.idle());
}

TEST(Eprom32Engine, AOneByteZoneProgramsOneAddressAndShowsDevstart) {
  Eprom32Rig rig(k1Mbit, 0, 0, 2);
  // Buffer byte 7 goes to device address 0x12345. First and last are inclusive, so equal values
  // mean one byte, not none.
  rig.zone = {7, 7, 0x12345, k1Mbit};
  rig.load(std::vector<std::uint8_t>(16, 0x3C));
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 0);
  EXPECT_EQ(rig.cell(0, 0x12345), 0x3C);
  EXPECT_EQ(rig.cell(0, 0x12344), 0xFF);
  EXPECT_EQ(rig.cell(0, 0x12346), 0xFF);
  EXPECT_EQ(rig.view->cells(0)->pulses(), 1);
  // The screen shows the device address, not the buffer position 7.
  EXPECT_EQ(rig.row_text(8, 72, 76), "12345");
}

TEST(Eprom32Engine, ASocketFailedBeforeIsNeverReadAgain) {
  Eprom32Rig rig(k1Mbit, 0, 0, 2, "eprom32:eprom,eprom+notblank=3,eprom,eprom");
  rig.zone = {0, 0xFF, 0, k1Mbit};
  EXPECT_EQ(rig.engine.blankop(rig.setting, rig.zone), 1);
  EXPECT_EQ(rig.engine.failures().textool, 0x02);
  EXPECT_EQ(rig.engine.failures().tooladr[1], 3u);
  // Socket 2 is not read back while programming.
  rig.load(std::vector<std::uint8_t>(0x100, 0x5A));
  // The return value is 1 although programming itself went well, because the failure from the
  // blank check is still in the record.
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 1);
  EXPECT_EQ(rig.engine.failures().textool, 0x02);
  EXPECT_EQ(rig.engine.failures().tooladr[1], 3u);
  EXPECT_EQ(rig.cell(1, 0), 0x5A) << "the common pulses reach socket 2 too";
  EXPECT_EQ(rig.engine.blankop(rig.setting, rig.zone), 1);
  EXPECT_EQ(rig.engine.failures().textool, 0x0F);
  // Cell 0 of this socket now holds 0x5A, so reading it again would have moved the address from 3
  // to 0.
  EXPECT_EQ(rig.engine.failures().tooladr[1], 3u) << "not read again, its first address kept";
}

TEST(Eprom32Engine, FlashPrePassThenVerifiedPassAndEscSkipsThePrePass) {
  {
    Eprom32Rig rig(k1Mbit, 0, 0, 4);
    rig.zone = {0, 0x1FFF, 0, k1Mbit};
    rig.load(random_bytes(0x2000, 4));
    EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 0);
    // Speed 4 runs two passes over 0x2000 bytes, which makes 0x4000 pulses.
    EXPECT_EQ(rig.view->cells(0)->pulses(), 2 * 0x2000) << "one unverified, one verified pulse a byte";
  }
  {
    Eprom32Rig rig(k1Mbit, 0, 0, 4);
    eprom32_test::ScriptKeys keys;
    keys.keys = {0x1B};
    rig.port->checks.set_keys(&keys);
    rig.zone = {0, 0x1FFF, 0, k1Mbit};
    rig.load(random_bytes(0x2000, 5));
    EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 0);
    // ESC ends only the first pass; the verified pass still programs the whole zone, hence 0x2000
    // pulses and a result of 0.
    EXPECT_EQ(rig.view->cells(0)->pulses(), 0x2000) << "ESC at the pre-pass's first poll, before its first pulse";
    EXPECT_EQ(rig.cell(3, 0x1FFF), rig.buffer.ReadBuffer(0x1FFF));
  }
}

TEST(Eprom32Engine, AKeyTypedDuringProgrammingIsPushedBack) {
  Eprom32Rig rig(k1Mbit, 0, 0, 2);
  eprom32_test::ScriptKeys keys;
  keys.keys = {'y'};
  rig.port->checks.set_keys(&keys);
  rig.zone = {0, 0x2FF, 0, k1Mbit};
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 0);
  // The engine polls the keyboard while programming, so a key other than ESC has to go back for
  // whoever reads next, with key_flag set.
  EXPECT_EQ(keys.keys, std::vector<std::uint16_t>{'y'});
  EXPECT_EQ(rig.port->checks.key_flag, 1);
}

TEST(Eprom32Engine, SettingsOutsideTheirTablesAreRefusedBeforeAnyVoltage) {
  struct Case {
    int pintype, ptype, speed, vppno, vcpno;
  } cases[] = {{0, 4, 2, 2, 4}, {3, 0, 2, 2, 4}, {2, 2, 2, 2, 4}, {0, 0, 14, 2, 4}, {0, 0, 2, 6, 4}, {0, 0, 2, 2, 7}};
  for (const Case& c : cases) {
    Eprom32Rig rig(k1Mbit, 0, 0, 2);
    rig.setting.pintype = c.pintype, rig.setting.ptype = c.ptype, rig.setting.pgmspeed = c.speed;
    rig.setting.vppno = c.vppno, rig.setting.vcpno = c.vcpno;
    rig.zone = {0, 0xFF, 0, k1Mbit};
    const std::size_t from = rig.accesses();
    EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), eprom_gang::kOutOfTable);
    // A blank check gives no pulses and ignores the speed, so with speed 14 it runs and returns 0.
    // It then writes to the latches, which is why that case skips the access count.
    EXPECT_EQ(rig.engine.blankop(rig.setting, rig.zone), c.speed == 14 ? 0 : eprom_gang::kOutOfTable);
    if (c.speed == 14) continue;
    EXPECT_EQ(rig.accesses(), from) << "nothing written";
  }
}

}  // namespace
