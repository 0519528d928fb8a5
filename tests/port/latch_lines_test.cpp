// Pins as lines: the latch writes each line operation makes, in order, with the
// shadow rule kept (the whole shadow byte goes out).
#include "port/latch_lines.hpp"

#include <gtest/gtest.h>

#include "support/trace_bench.hpp"

namespace {

using namespace port_test;
using port::LatchLine;

// The two references reach into the port that bench owns, so bench has to be declared before them.
struct LatchLines : ::testing::Test {
  SimBench bench{"gal16v8-pld"};
  port::PortState& io = bench.port->io;
  port::LatchLines& lines = bench.port->lines;
};

TEST(LatchLineMap, SocketPinsAndTheirSwitches) {
  // Pins run eight to a group from 0xE0, the lowest in bit 0. Pin 12 has index 11, so it is group
  // 1, bit 3: code 0xE1, mask 0x08. Its switches keep the mask and sit 8 and 16 codes higher, at
  // 0xE9 and 0xF1.
  const struct {
    int pin;
    LatchLine ttl, vop, vhh;
  } cases[] = {
      {1, {0xE0, 0x01}, {0xE8, 0x01}, {0xF0, 0x01}},
      {12, {0xE1, 0x08}, {0xE9, 0x08}, {0xF1, 0x08}},
      {40, {0xE4, 0x80}, {0xEC, 0x80}, {0xF4, 0x80}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(port::ttl_pin(c.pin), c.ttl) << c.pin;
    EXPECT_EQ(port::vop_switch(port::ttl_pin(c.pin)), c.vop) << c.pin;
    EXPECT_EQ(port::vhh_switch(port::ttl_pin(c.pin)), c.vhh) << c.pin;
  }
  EXPECT_EQ(port::ttl_line(2, 0x30), (LatchLine{0xE2, 0x30}));
}

TEST_F(LatchLines, DriveWritesTheWholeShadowOfItsLatch) {
  lines.lower(port::ttl_pin(9));
  lines.raise(port::vop_switch(port::ttl_pin(12)));
  lines.pulse(port::ttl_pin(18), true);   // E2h bit 1 high, then low
  lines.pulse(port::ttl_pin(21), false);  // E2h bit 4 low, then high
  // Raising bit 1 of 0xE2 leaves 0xFF unchanged but is still written. That pulse ends low, so the
  // next one starts from 0xFD: without 0x10 it is 0xED, then 0xFD again.
  EXPECT_EQ(bench.take(), (Accesses{W(0xE1, 0xFE), W(0xE9, 0x08), W(0xE2, 0xFF), W(0xE2, 0xFD), W(0xE2, 0xED),
                                    W(0xE2, 0xFD)}));
  EXPECT_EQ(bench.sim.latch(0xE1), 0xFE);
  EXPECT_EQ(*io.shadow(0xE9), 0x08);
}

TEST_F(LatchLines, StagedLevelsGoOutWithTheNextWriteOfTheirLatch) {
  const LatchLine edit = port::ttl_line(1, 0x08);
  lines.raise(edit);
  lines.raise(port::vop_switch(edit));
  bench.take();
  lines.stage(port::vop_switch(edit), false);
  lines.stage(edit, false);
  lines.stage(port::ttl_line(1, 0x01), false);
  EXPECT_TRUE(bench.take().empty()) << "staging makes no transfer";
  lines.write(port::vop_switch(edit));
  lines.write(edit);
  // Both staged clears of 0xE1 leave in a single write: 0xFF without 0x08 and 0x01 is 0xF6.
  EXPECT_EQ(bench.take(), (Accesses{W(0xE9, 0x00), W(0xE1, 0xF6)}));
}

TEST_F(LatchLines, LineSetChangesEveryLatchThenWritesTheNamedOnesInOrder) {
  // The first list masks the bits each latch keeps, the second adds bits, and 0x06 names latches 1
  // and 2 for writing. For 0xE1 that gives (0xFF & 0x0F) | 0x60 = 0x6F.
  const port::LineSet set{{0xF8, 0x0F, 0x00, 0xFF, 0xFF}, {0x00, 0x60, 0x05, 0x00, 0x00}, 0x06};
  lines.apply(set);
  EXPECT_EQ(bench.take(), (Accesses{W(0xE1, 0x6F), W(0xE2, 0x05)}));
  EXPECT_EQ(*io.shadow(0xE0), 0xF8) << "an unwritten latch still takes its levels";
  lines.apply(set.lowered());
  // Lowering takes the added bits out again and keeps the rest: 0x6F becomes 0x0F.
  EXPECT_EQ(bench.take(), (Accesses{W(0xE1, 0x0F), W(0xE2, 0x00)}));
  EXPECT_EQ(*io.shadow(0xE0), 0xF8);
}

TEST_F(LatchLines, BusPutsEachBitOnItsLineThenWritesItsLatchesInItsOrder) {
  const port::LineBus row{{port::ttl_line(3, 0x08), port::ttl_line(1, 0x10), port::ttl_line(1, 0x20),
                           port::ttl_line(2, 0x01)},
                          {0xE3, 0xE2, 0xE1}};
  // Bit 0 of the value belongs to the first line listed. Here bits 0 and 2 are 0, so 0xE3 loses
  // 0x08 and 0xE1 loses 0x20, while 0xE2 is written although it stays 0xFF.
  lines.put(row, 0b1010);
  EXPECT_EQ(bench.take(), (Accesses{W(0xE3, 0xF7), W(0xE2, 0xFF), W(0xE1, 0xDF)}));
  lines.put(row, 0b0101);
  EXPECT_EQ(bench.take(), (Accesses{W(0xE3, 0xFF), W(0xE2, 0xFE), W(0xE1, 0xEF)}));
}

TEST_F(LatchLines, ReadSelectsTheLatchAndMasksItsLine) {
  const LatchLine pin = port::ttl_pin(3);
  EXPECT_TRUE(lines.read(pin)) << "an idle pin reads high with nothing pulling it down";
  lines.lower(pin);
  bench.take();
  EXPECT_FALSE(lines.read(pin));
  EXPECT_EQ(bench.take(), (Accesses{R(0xE0, 0xFB)}));
}

TEST_F(LatchLines, LoadSetsAWholeLatchAndItsShadow) {
  lines.load(port::latch::kVopDac, 49);
  EXPECT_EQ(bench.take(), (Accesses{W(0xE5, 49)}));
  EXPECT_EQ(*io.shadow(0xE5), 49);
}

}  // namespace
