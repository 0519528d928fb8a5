/*
 * Checks how PortState turns latch and pin calls into port transfers, and that its shadow bytes
 * agree with what went out. A latch access is a select of the code at the base port followed by a
 * data transfer at base plus two, and the tests see it either joined as one access through the
 * bench or as raw transfers. Bit operations start from the shadow, so each test seeds or reads the
 * shadow alongside the trace. The later tests use the same object as a strobed printer port, and
 * check a decision made from the edition words alone.
 */
#include "port/latch_protocol.hpp"

#include <gtest/gtest.h>

#include "support/recording_bus.hpp"
#include "support/trace_bench.hpp"

namespace {

using namespace port_test;
using platform::PortTransfer;
using platform::TransferKind;

struct LatchProtocol : ::testing::Test {
  SimBench bench{"tms370-mcu"};
  port::PortState& io = bench.port->io;
};

TEST_F(LatchProtocol, BaseSetsBothPorts) {
  io.set_base(0x278);
  EXPECT_EQ(io.ioadr, 0x278);
  EXPECT_EQ(io.idport, 0x278);
  EXPECT_EQ(io.dataport, 0x27A);
}

TEST_F(LatchProtocol, PinSetsOneBitOfItsGroup) {
  const struct {
    int pin;
    bool high;
    std::uint8_t code, before, after;
  } cases[] = {
      {1, true, 0xE0, 0x00, 0x01},  {9, true, 0xE1, 0x00, 0x01},  {40, false, 0xE4, 0xFF, 0x7F},
      {40, true, 0xE4, 0x00, 0x80}, {1, false, 0xE0, 0xFF, 0xFE}, {17, true, 0xE2, 0x10, 0x11},
      // Already high: the latch is written again with the byte unchanged.
      {9, true, 0xE1, 0x01, 0x01},
  };
  for (const auto& c : cases) {
    // All five groups get the same starting byte, so the expected value depends on the bit changed
    // and not on which group was seeded. The single expected access then shows that no other group
    // was written.
    for (std::uint8_t g = 0; g < 5; ++g) io.set_shadow(0xE0 + g, c.before);
    ASSERT_TRUE(c.high ? io.PIN_HI(c.pin) : io.PIN_LOW(c.pin));
    EXPECT_EQ(bench.take(), Accesses{W(c.code, c.after)}) << "pin " << c.pin;
    EXPECT_EQ(*io.shadow(c.code), c.after);
    EXPECT_EQ(bench.sim.latch(c.code), c.after);
  }
}

TEST_F(LatchProtocol, PinsOutsideTheSocketAreRefusedWithoutATransfer) {
  // 257 is here because cutting it down to a byte would turn it into pin 1, which is valid.
  for (int pin : {0, -1, 41, 256 + 1}) {
    EXPECT_FALSE(io.PIN_HI(pin));
    EXPECT_FALSE(io.PIN_LOW(pin));
  }
  EXPECT_TRUE(bench.trace.transfers().empty());
  // A refused pin must leave the shadows alone too, or the next write to that group would send a
  // level nobody asked for.
  for (std::uint8_t g = 0; g < 5; ++g) EXPECT_EQ(*io.shadow(0xE0 + g), 0xFF);
}

TEST_F(LatchProtocol, DataSetSelectsThenLoads) {
  io.DATA_SET(0x5A);
  const auto& t = bench.trace.transfers();
  // One latch write is two transfers: the code 0xE0 goes to the base port 0x2E0, then the data
  // byte to 0x2E2. The order matters, as the data lands in the latch selected last.
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].kind, TransferKind::Out);
  EXPECT_EQ(t[0].port, 0x2E0);
  EXPECT_EQ(t[0].value, 0xE0);
  EXPECT_EQ(t[1].port, 0x2E2);
  EXPECT_EQ(t[1].value, 0x5A);
  EXPECT_EQ(*io.shadow(0xE0), 0x5A);
  EXPECT_EQ(bench.sim.latch(0xE0), 0x5A);
}

TEST_F(LatchProtocol, ReadOfFFIs255) {
  EXPECT_EQ(int(io.read_index(0xF8)), 255);  // nothing drives the bus there
}

TEST_F(LatchProtocol, ResetHooksWriteBasePlusTwoDirectly) {
  io.RESET_ALL();
  io.reset_printer();
  // These two writes carry no select before them. They go straight to 0x2E0 + 2, which is why the
  // bench reports them as direct writes and not as writes to a latch.
  EXPECT_EQ(bench.take(), (Accesses{D(0x00), D(0xE4)}));
  ASSERT_EQ(bench.sim.direct_writes().size(), 2u);
  EXPECT_EQ(bench.sim.direct_writes()[0].port, 0x2E2);
}

TEST_F(LatchProtocol, ShadowRuleKeepsEveryLatchInItsShadow) {
  io.load_latch(0xED, 0x41);
  io.load_latch(0xF6, 0x80);
  io.load_latch(0x01, 0x0C);
  io.set_latch_bits(0xF7, 0x08);
  // An empty mask still makes a write: it sends the shadow of 0xEB as it stands, here 0x00.
  io.clear_latch_bits(0xEB, 0x00);
  EXPECT_EQ(*io.shadow(0xED), 0x41);
  EXPECT_EQ(*io.shadow(0xF6), 0x80);
  EXPECT_EQ(*io.shadow(0x01), 0x0C);
  EXPECT_EQ(*io.shadow(0xF7), 0x08);
  EXPECT_EQ(bench.take(), (Accesses{W(0xED, 0x41), W(0xF6, 0x80), W(0x01, 0x0C), W(0xF7, 0x08),
                                    W(0xEB, 0x00)}));
  // The LED follows bit 3 of 0xF7, which the 0x08 above raised.
  EXPECT_TRUE(bench.sim.led_on());
}

TEST_F(LatchProtocol, LatchesWithoutShadowTakeOnlyWholeBytes) {
  // Setting or clearing bits needs the byte last written. These codes have no shadow to supply it,
  // so the calls return false and transfer nothing; a whole byte needs no earlier value and goes
  // through.
  EXPECT_FALSE(io.write_latch(0x03));
  EXPECT_FALSE(io.set_latch_bits(0x06, 0x01));
  EXPECT_FALSE(io.clear_latch_bits(0xF8, 0x20));
  EXPECT_TRUE(bench.trace.transfers().empty());
  io.load_latch(0x06, 0xFF);
  EXPECT_EQ(bench.take(), Accesses{W(0x06, 0xFF)});
}

TEST(PrinterPort, StrobedWritesPulseTheControlRegister) {
  SimBench bench{"gal16v8-pld"};
  port::PortState& io = bench.port->io;
  io.set_base(0x378);
  io.LPT_ID__WR(0xE7);
  io.LPT_DATA__WR(0x91);
  std::vector<std::pair<std::uint16_t, std::uint8_t>> writes;
  for (const PortTransfer& t : bench.trace.transfers()) writes.emplace_back(t.port, t.value);
  // Each byte is put on the data register first, then strobed by raising one control bit and
  // returning the register to 0. The bit tells the two kinds of write apart: 0x04 for the ID, 0x02
  // for data.
  EXPECT_EQ(writes, (std::vector<std::pair<std::uint16_t, std::uint8_t>>{
                        {0x378, 0xE7}, {0x37A, 0x04}, {0x37A, 0x00},
                        {0x378, 0x91}, {0x37A, 0x02}, {0x37A, 0x00}}));
}

TEST(PrinterPort, StrobedReadJoinsTwoStatusNibbles) {
  RecordingBus bus{0x378};
  port::EditionBlock words;
  port::PortState io{bus, words};
  io.set_base(0x378);
  bus.queue_port(0x379, {0x5F, 0xA3});
  // Each status read carries its nibble in the upper four bits. The first read gives the low half,
  // 0x5F >> 4 = 0x05, and the second the high half, 0xA3 & 0xF0 = 0xA0, which join to 0xA5.
  EXPECT_EQ(io.LPT_DATA__RD(), 0xA5);
  std::vector<std::tuple<TransferKind, std::uint16_t, std::uint8_t>> seen;
  for (const PortTransfer& t : bus.transfers) seen.emplace_back(t.kind, t.port, t.value);
  EXPECT_EQ(seen, (std::vector<std::tuple<TransferKind, std::uint16_t, std::uint8_t>>{
                      {TransferKind::Out, 0x37A, 0x01},
                      {TransferKind::In, 0x379, 0x5F},
                      {TransferKind::Out, 0x37A, 0x09},
                      {TransferKind::In, 0x379, 0xA3},
                      {TransferKind::Out, 0x37A, 0x00},
                  }));
}

TEST(PrinterPort, RegistersAreFormedOnTheLowByte) {
  RecordingBus bus{0x3FF};
  port::EditionBlock words;
  port::PortState io{bus, words};
  io.set_base(0x3FF);
  io.LPT_ID__WR(0x01);
  // Adding 2 to 0xFF wraps within the low byte to 0x01 and carries nothing into the high byte, so
  // the control register is 0x301 and not 0x401.
  EXPECT_EQ(bus.transfers[1].port, 0x301);
}

// An answer of 2 asks for the adaptor and 0 lets the program go on. In both layouts that give a 2
// here, setting DEBUG_MODE alone turns it into 0. The layouts differ in the words they look for:
// layout 2 answers 2 for PROGRAMMER 2, layout 4 for mach_kind 0 with PROGRAMMER 1.
TEST(PacCheck, ExtendedKindWithoutDebugAsksForTheAdaptor) {
  const struct {
    std::uint8_t layout;
    std::uint16_t PROGRAMMER, mach_kind, DEBUG_MODE;
    int expected;
  } cases[] = {
      {2, 2, 2, 0, 2}, {2, 2, 2, 1, 0}, {2, 1, 2, 0, 0}, {1, 3, 2, 0, 0},
      {4, 1, 0, 0, 2}, {4, 1, 0, 1, 0}, {4, 2, 2, 0, 0},
  };
  RecordingBus bus;
  for (const auto& c : cases) {
    port::EditionBlock words;
    words.layout = c.layout;
    words.PROGRAMMER = c.PROGRAMMER;
    words.mach_kind = c.mach_kind;
    words.DEBUG_MODE = c.DEBUG_MODE;
    port::PortState io{bus, words};
    EXPECT_EQ(io.PAC_CHECK(), c.expected) << "layout " << int(c.layout);
  }
  // The answer comes from the edition words only, so asking never disturbs the port.
  EXPECT_TRUE(bus.transfers.empty());
}

}  // namespace
