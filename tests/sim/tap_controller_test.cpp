// The test-port controller against IEEE 1149.1: every state's two successors, five TMS
// highs reaching Test-Logic-Reset from anywhere, the instruction register's capture
// value, BYPASS for instructions without a register, Capture-DR and Update-DR of a
// register, and the time spent in Run-Test/Idle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sim/chips/toolkit/tap_controller.hpp"

namespace {

using sim::chips::TapBits;
using sim::chips::TapController;
using sim::chips::TapState;
using S = TapState;

// The state diagram of the standard: {state, after TMS 0, after TMS 1}.
struct Edge {
  TapState from, on0, on1;
};
constexpr Edge kDiagram[] = {
    {S::TestLogicReset, S::RunTestIdle, S::TestLogicReset}, {S::RunTestIdle, S::RunTestIdle, S::SelectDrScan},
    {S::SelectDrScan, S::CaptureDr, S::SelectIrScan},       {S::CaptureDr, S::ShiftDr, S::Exit1Dr},
    {S::ShiftDr, S::ShiftDr, S::Exit1Dr},                   {S::Exit1Dr, S::PauseDr, S::UpdateDr},
    {S::PauseDr, S::PauseDr, S::Exit2Dr},                   {S::Exit2Dr, S::ShiftDr, S::UpdateDr},
    {S::UpdateDr, S::RunTestIdle, S::SelectDrScan},         {S::SelectIrScan, S::CaptureIr, S::TestLogicReset},
    {S::CaptureIr, S::ShiftIr, S::Exit1Ir},                 {S::ShiftIr, S::ShiftIr, S::Exit1Ir},
    {S::Exit1Ir, S::PauseIr, S::UpdateIr},                  {S::PauseIr, S::PauseIr, S::Exit2Ir},
    {S::Exit2Ir, S::ShiftIr, S::UpdateIr},                  {S::UpdateIr, S::RunTestIdle, S::SelectDrScan},
};

TEST(TapController, FollowsTheStandardsStateDiagramAndResetsWithFiveTmsHighs) {
  for (const Edge& e : kDiagram) {
    EXPECT_EQ(sim::chips::next_state(e.from, false), e.on0) << sim::chips::state_name(e.from);
    EXPECT_EQ(sim::chips::next_state(e.from, true), e.on1) << sim::chips::state_name(e.from);
    TapState s = e.from;
    for (int i = 0; i < 5; ++i) s = sim::chips::next_state(s, true);
    EXPECT_EQ(s, S::TestLogicReset) << sim::chips::state_name(e.from);
  }
}

// A port driven bit by bit, as a programmer's lines would.
struct Driver {
  TapController tap;
  std::uint64_t now = 0;
  bool tdi = false;
  explicit Driver(sim::chips::TapShape shape) : tap(shape) {}
  std::optional<bool> clock(bool tms) {
    const std::optional<bool> out = tap.tdo();
    now += 1000;
    tap.tck(true, tms, tdi, now);
    now += 1000;
    tap.tck(false, tms, tdi, now);
    return out;
  }
  void idle() {
    for (int i = 0; i < 5; ++i) clock(true);
    clock(false);
  }
  // From Run-Test/Idle: scan `length` bits of `in` through IR or DR, back to Run-Test/Idle.
  std::uint64_t scan(bool ir, std::uint64_t in, int length) {
    clock(true);
    if (ir) clock(true);
    clock(false);
    clock(false);
    std::uint64_t out = 0;
    for (int i = 0; i < length; ++i) {
      tdi = (in >> i) & 1;
      if (tap.tdo().value_or(false)) out |= std::uint64_t(1) << i;
      clock(i == length - 1);
    }
    clock(true);
    clock(false);
    return out;
  }
};

TEST(TapController, CapturesTheInstructionValueAndSelectsBypassForUnknownInstructions) {
  Driver d({5, 0b10101, 1});
  d.tap.define(1, {"IDCODE", 32, [] { return sim::chips::tap_bits(0x0756A003, 32); }, nullptr});
  d.idle();
  EXPECT_EQ(d.tap.instruction(), 1u) << "Test-Logic-Reset selects the reset instruction";
  EXPECT_EQ(d.scan(false, 0, 32), 0x0756A003u);
  EXPECT_EQ(d.scan(true, 0b11111, 5), 0b10101u) << "Capture-IR loads the capture value";
  EXPECT_EQ(d.tap.instruction(), 0b11111u);
  // BYPASS: one bit, captured 0, so the pattern comes back a bit late.
  EXPECT_EQ(d.scan(false, 0b1011, 5), 0b10110u);
  EXPECT_EQ(d.scan(true, 0b00111, 5), 0b10101u);
  EXPECT_EQ(d.scan(false, 0b1011, 5), 0b10110u) << "an instruction without a register is BYPASS";
}

TEST(TapController, UpdatesARegisterAndReportsTheTimeInRunTestIdle) {
  Driver d({6, 0b01, 0});
  TapBits stored(8, false);
  d.tap.define(4, {"DATA", 8, [&] { return stored; }, [&](const TapBits& b) { stored = b; }});
  std::vector<std::uint64_t> idle_ns;
  std::vector<int> idle_clocks;
  d.tap.on_idle([&](std::uint32_t instruction, std::uint64_t ns, int clocks) {
    if (instruction == 4) {
      idle_ns.push_back(ns);
      idle_clocks.push_back(clocks);
    }
  });
  d.idle();
  d.scan(true, 4, 6);
  EXPECT_EQ(d.scan(false, 0xA5, 8), 0u);
  EXPECT_EQ(sim::chips::tap_value(stored), 0xA5u);
  EXPECT_EQ(d.scan(false, 0x3C, 8), 0xA5u) << "Capture-DR loads what the last Update-DR stored";
  d.now += 46'000'000;
  for (int i = 0; i < 3; ++i) d.clock(false);
  d.scan(false, 0, 8);
  ASSERT_EQ(idle_ns.size(), 3u);
  EXPECT_GE(idle_ns[2], 46'000'000u);
  EXPECT_EQ(idle_clocks[2], 3);
  EXPECT_FALSE(d.tap.tdo()) << "TDO floats outside the shift states";
}

}  // namespace
