// The 68HC05 instruction-set model, group by group, on programs sdas6808 assembled: each
// runs from 0400h to its WAIT and leaves its results from 0100h; idle loops run at once
// end as their steps do.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <span>
#include <vector>

#include "sim/chips/toolkit/m6805_core.hpp"
#include "test_hc05_programs/arith.hpp"
#include "test_hc05_programs/branches.hpp"
#include "test_hc05_programs/cycles.hpp"
#include "test_hc05_programs/idle.hpp"
#include "test_hc05_programs/loads.hpp"
#include "test_hc05_programs/logic.hpp"

namespace {

using sim::chips::M6805Core;

struct FlatBus final : sim::chips::M6805Bus {
  std::array<std::uint8_t, 0x10000> memory{};
  std::uint8_t read(std::uint16_t a) override { return memory[a]; }
  void write(std::uint16_t a, std::uint8_t v) override { memory[a] = v; }
};

struct ProgramRun {
  FlatBus bus;
  M6805Core core{bus};
  std::vector<int> cycles;  // of each instruction, in the order they ran

  // A program that starts with BRA over a word gives that word as the SWI vector.
  explicit ProgramRun(std::span<const std::uint8_t> image, bool swi_word = false) {
    constexpr std::uint16_t origin = 0x0400;
    std::copy(image.begin(), image.end(), bus.memory.begin() + origin);
    bus.memory[0xFFFE] = origin >> 8;
    bus.memory[0xFFFF] = origin & 0xFF;
    if (swi_word) {
      bus.memory[0xFFFC] = image[2];
      bus.memory[0xFFFD] = image[3];
    }
    core.reset(0xFFFE);
    for (int i = 0; i < 10000 && !core.halted(); ++i) cycles.push_back(core.step());
  }
  std::vector<int> results(std::size_t n) const { return {bus.memory.begin() + 0x100, bus.memory.begin() + 0x100 + n}; }
};

void expect_finished(const ProgramRun& r) {
  EXPECT_FALSE(r.core.stopped()) << *r.core.stopped();
  EXPECT_TRUE(r.core.halted()) << "the program never reached its WAIT";
}

TEST(M6805Core, LoadsStoresAndTheirAddressForms) {
  const ProgramRun r(hc05_test_programs::loads);
  expect_finished(r);
  EXPECT_EQ(r.results(9), (std::vector<int>{0x12, 0x34, 0x56, 0x56, 0x78, 0x78, 0x56, 0x00, 0x9A}));
}

TEST(M6805Core, ArithmeticWithConditionCodes) {
  const ProgramRun r(hc05_test_programs::arith);
  expect_finished(r);
  EXPECT_EQ(r.results(17), (std::vector<int>{0x80, 0x14, 0x10, 0x01, 0x10, 0x10, 0xF0, 0x15, 0xFF, 0x15, 0x12,
                                             0x15, 0xA8, 0x03, 0x02, 0xFB, 0x05}));
}

TEST(M6805Core, LogicShiftsAndBitInstructions) {
  const ProgramRun r(hc05_test_programs::logic);
  expect_finished(r);
  EXPECT_EQ(r.results(16), (std::vector<int>{0x0A, 0xCF, 0x30, 0xCF, 0x40, 0xA0, 0xC0, 0x80, 0x01, 0x80, 0x7E,
                                             0x80, 0x08, 0x00, 0x01, 0xF0}));
}

TEST(M6805Core, BranchesSubroutinesAndSoftwareInterrupt) {
  const ProgramRun r(hc05_test_programs::branches, true);
  expect_finished(r);
  EXPECT_EQ(r.results(17), (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 3, 1, 3}));
}

TEST(M6805Core, CyclesOfEachClass) {
  const ProgramRun r(hc05_test_programs::cycles, true);
  expect_finished(r);
  EXPECT_EQ(r.cycles, (std::vector<int>{3, 2, 3, 4, 5, 4, 3, 4, 6, 5, 3, 6, 4, 5, 5, 3, 6, 6, 11, 10, 9, 2}));
}

TEST(M6805Core, OpcodesTheHc05LacksStopTheCore) {
  // HC08 additions (prefix 9Eh, PSHA, LDHX, DBNZA, AIS, AIX, DIV, NSA, DAA, TSX) and holes.
  for (const std::uint8_t op : {0x9E, 0x87, 0x45, 0x4B, 0xA7, 0xAF, 0x52, 0x62, 0x72, 0x95, 0x82, 0x31}) {
    FlatBus bus;
    bus.memory[0x0400] = 0x9D;  // NOP
    bus.memory[0x0401] = op;
    bus.memory[0xFFFE] = 0x04;
    M6805Core core(bus);
    core.reset(0xFFFE);
    EXPECT_EQ(core.step(), 2);
    EXPECT_EQ(core.step(), 0);
    ASSERT_TRUE(core.stopped()) << std::hex << int(op);
    char text[32];
    std::snprintf(text, sizeof text, "unknown opcode %02X at 0401", op);
    EXPECT_EQ(*core.stopped(), text);
    EXPECT_EQ(core.step(), 0) << "a stopped core runs no further";
  }
}

// Bit 2 of 0010h is set from cycle `set_at` until `clear_at`, as a peripheral's status
// changes between the core's instructions.
struct StatusBus final : sim::chips::M6805Bus {
  std::array<std::uint8_t, 0x10000> memory{};
  bool status_steady = true;
  int status_reads = 0;
  std::uint8_t read(std::uint16_t a) override {
    status_reads += a == 0x10;
    return memory[a];
  }
  void write(std::uint16_t a, std::uint8_t v) override { memory[a] = v; }
  bool steady(std::uint16_t a) const override { return a != 0x10 || status_steady; }
};

struct IdleRun {
  sim::chips::M6805Registers end;
  std::uint64_t cycles = 0;
  int calls = 0, status_reads = 0;
  std::map<std::uint64_t, std::array<int, 4>> boundaries;  // cycle: A, X, CCR, PC there
};

IdleRun run_idle(std::uint64_t set_at, std::uint64_t clear_at, bool within, bool steady = true) {
  StatusBus bus;
  bus.status_steady = steady;
  std::copy(hc05_test_programs::idle.begin(), hc05_test_programs::idle.end(), bus.memory.begin() + 0x0400);
  bus.memory[0xFFFE] = 0x04;
  M6805Core core(bus);
  core.reset(0xFFFE);
  IdleRun r;
  std::uint64_t now = 0;
  while (!core.halted() && r.calls < 1'000'000) {
    bus.memory[0x10] = now >= set_at && now < clear_at ? 0x04 : 0x00;
    const std::uint64_t change = now < set_at ? set_at : now < clear_at ? clear_at : now + 100'000;
    now += within ? core.step_within(change - now) : std::uint64_t(core.step());
    ++r.calls;
    const sim::chips::M6805Registers& g = core.registers();
    r.boundaries[now] = {g.a, g.x, g.ccr, g.pc};
  }
  r.end = core.registers();
  r.cycles = core.cycles();
  r.status_reads = bus.status_reads;
  EXPECT_EQ(r.cycles, now);
  return r;
}

// The countdowns take 2761 cycles; the first poll starts there. Changes inside a
// countdown (98 and 2002 where a BNE begins), on a round's edge and between the polls.
TEST(M6805Core, IdleLoopsRunAtOnceEndAsTheirSteps) {
  const std::pair<std::uint64_t, std::uint64_t> changes[] = {{98, 3000},   {100, 3000},  {2000, 2800}, {2002, 2800},
                                                             {2761, 2766}, {2762, 2770}, {2996, 3001}, {3001, 3500},
                                                             {4000, 4005}, {4003, 9000}};
  for (const auto& [set_at, clear_at] : changes) {
    SCOPED_TRACE(testing::Message() << set_at << ", " << clear_at);
    const IdleRun stepped = run_idle(set_at, clear_at, false), within = run_idle(set_at, clear_at, true);
    EXPECT_EQ(stepped.end.a, 0x80);
    EXPECT_EQ(stepped.end.x, 0x42);
    EXPECT_GE(stepped.cycles, clear_at);
    EXPECT_EQ(within.end.a, stepped.end.a);
    EXPECT_EQ(within.end.x, stepped.end.x);
    EXPECT_EQ(within.end.ccr, stepped.end.ccr);
    EXPECT_EQ(within.end.pc, stepped.end.pc);
    EXPECT_EQ(within.cycles, stepped.cycles);
    EXPECT_LT(within.calls * 10, stepped.calls) << "the loops ran round by round";
    for (const auto& [at, registers] : within.boundaries) {
      ASSERT_TRUE(stepped.boundaries.count(at)) << "no instruction begins at " << at;
      EXPECT_EQ(registers, stepped.boundaries.at(at)) << at;
    }
    for (const std::uint64_t change : {set_at, clear_at})
      EXPECT_TRUE(within.boundaries.count(stepped.boundaries.lower_bound(change)->first)) << "ran past " << change;
  }
}

// A poll of an address whose reads act (a data register) runs round by round.
TEST(M6805Core, APollOfAnUnsteadyAddressRunsRoundByRound) {
  const IdleRun stepped = run_idle(4000, 4005, false), within = run_idle(4000, 4005, true, false);
  EXPECT_EQ(within.status_reads, stepped.status_reads);
  EXPECT_EQ(within.cycles, stepped.cycles);
  EXPECT_GT(within.calls, 250) << "the polls are 247 rounds";
}

}  // namespace
