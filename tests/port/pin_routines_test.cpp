// The named pin routines: their latch writes, in order, with the shadow rule kept.
#include "port/pin_routines.hpp"

#include <gtest/gtest.h>

#include "support/trace_bench.hpp"

namespace {

using namespace port_test;

// The two references point into the port that `bench` builds, so `bench` has to stay the first
// member: members are initialised in the order they are declared.
struct PinRoutines : ::testing::Test {
  SimBench bench{"hc705c-mcu"};
  port::PortState& io = bench.port->io;
  port::LatchLines& lines = bench.port->lines;
};

TEST_F(PinRoutines, NegativePulseOnPin14LeavesBit5SetWhateverItWas) {
  for (std::uint8_t before : {std::uint8_t(0x00), std::uint8_t(0x3A), std::uint8_t(0xFF)}) {
    io.set_shadow(0xE1, before);
    // Empties the trace, so that the comparison below sees the routine's own accesses and no
    // others.
    bench.take();
    const std::uint64_t start = bench.now();
    port::routines::latch_e1_b5_npulse(lines, bench.port->delays);
    // From 3Ah the pulse writes 1Ah, then 3Ah. From 00h it writes 00h, then 20h: bit 5 ends set
    // though it began clear.
    const auto low = std::uint8_t(before & ~0x20), high = std::uint8_t(before | 0x20);
    EXPECT_EQ(bench.take(), (Accesses{W(0xE1, low), W(0xE1, high)})) << int(before);
    EXPECT_EQ(*io.shadow(0xE1), high);
    EXPECT_GE(bench.now() - start, 100'000u) << "the low level lasts dly01m";
  }
}

TEST_F(PinRoutines, PinsLowTakesE0E1AndTheTopOfE3LowAndLeavesTheOthers) {
  io.set_shadow(0xE2, 0x5A);
  io.set_shadow(0xE3, 0xFF);
  io.set_shadow(0xE4, 0xC3);
  io.set_shadow(0xE8, 0x11);
  bench.take();
  port::routines::pins_low_e0_e1_e3hi(lines);
  // FFh becomes 0Fh, the low four bits coming from the shadow.
  EXPECT_EQ(bench.take(), (Accesses{W(0xE0, 0x00), W(0xE1, 0x00), W(0xE3, 0x0F)}));
  EXPECT_EQ(*io.shadow(0xE2), 0x5A);
  EXPECT_EQ(*io.shadow(0xE4), 0xC3);
  EXPECT_EQ(*io.shadow(0xE8), 0x11);
}

}  // namespace
