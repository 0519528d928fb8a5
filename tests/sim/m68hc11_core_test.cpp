// The 68HC11 instruction-set model, group by group, on programs m68hc11-as assembled:
// each runs from 1000h to its WAI and leaves its results from 0100h.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <vector>

#include "sim/chips/toolkit/m68hc11_core.hpp"
#include "test_hc11_programs/arith.hpp"
#include "test_hc11_programs/branches.hpp"
#include "test_hc11_programs/cycles.hpp"
#include "test_hc11_programs/loads.hpp"
#include "test_hc11_programs/logic.hpp"

namespace {

using sim::chips::M68hc11Core;

struct FlatBus final : sim::chips::M68hc11Bus {
  std::array<std::uint8_t, 0x10000> memory{};
  std::uint8_t read(std::uint16_t a) override { return memory[a]; }
  void write(std::uint16_t a, std::uint8_t v) override { memory[a] = v; }
};

struct ProgramRun {
  FlatBus bus;
  M68hc11Core core{bus};
  std::vector<int> cycles;  // of each instruction, in the order they ran

  explicit ProgramRun(std::span<const std::uint8_t> image, std::uint16_t origin = 0x1000) {
    std::copy(image.begin(), image.end(), bus.memory.begin() + origin);
    bus.memory[0xFFFE] = std::uint8_t(origin >> 8);
    bus.memory[0xFFFF] = std::uint8_t(origin);
    core.reset(0xFFFE);
    for (int i = 0; i < 10000 && !core.halted(); ++i) cycles.push_back(core.step());
  }
  std::vector<int> results(std::size_t n, std::uint16_t from = 0x0100) const {
    return {bus.memory.begin() + from, bus.memory.begin() + from + n};
  }
};

void expect_finished(const ProgramRun& r) {
  EXPECT_FALSE(r.core.stopped()) << *r.core.stopped();
  EXPECT_TRUE(r.core.halted()) << "the program never reached its WAI";
}

TEST(M68hc11Core, LoadsStoresTransfersAndStack) {
  const ProgramRun r(hc11_test_programs::loads);
  expect_finished(r);
  EXPECT_EQ(r.results(0x1D), (std::vector<int>{0x12, 0x34, 0x56, 0x78, 0x12, 0x34, 0x56, 0x78, 0x9A, 0x01,
                                               0x12, 0x34, 0x02, 0x00, 0x77, 0x00, 0xBE, 0xEF, 0xBE, 0xEF,
                                               0x01, 0x30, 0xBE, 0xFF, 0x01, 0x2F, 0x55, 0x01, 0xFF}));
  EXPECT_EQ(r.results(10, 0x0120), (std::vector<int>{0, 0, 0, 0x77, 0xBE, 0xEF, 0xBE, 0xFF, 0x01, 0x20}));
}

TEST(M68hc11Core, ArithmeticWithConditionCodes) {
  const ProgramRun r(hc11_test_programs::arith);
  expect_finished(r);
  EXPECT_EQ(r.results(0x26), (std::vector<int>{0x80, 0xFA, 0x00, 0xF5, 0x16, 0xD0, 0xF0, 0xD9, 0x7F, 0xD2,
                                               0x02, 0x34, 0xD1, 0x7F, 0xFF, 0xD2, 0x00, 0x9C, 0xD1, 0x00,
                                               0x06, 0x00, 0x8E, 0xD0, 0x00, 0x00, 0x80, 0x00, 0xD8, 0x47,
                                               0x80, 0xFB, 0x7F, 0xF3, 0xFF, 0xFF, 0x30, 0xD4}));
  EXPECT_EQ(r.results(4, 0x0130), (std::vector<int>{0x11, 0x11, 0x33, 0x33}));
}

TEST(M68hc11Core, LogicShiftsAndBitOperations) {
  const ProgramRun r(hc11_test_programs::logic);
  expect_finished(r);
  EXPECT_EQ(r.results(0x11), (std::vector<int>{0xCA, 0x35, 0x40, 0xC0, 0xA0, 0x81, 0x02, 0x40, 0x00, 0x80,
                                               0x02, 0xEE, 0x80, 0x38, 0xD4, 0xBF, 0xD8}));
}

TEST(M68hc11Core, BranchesSubroutinesAndSoftwareInterrupt) {
  const ProgramRun r(hc11_test_programs::branches);
  expect_finished(r);
  EXPECT_EQ(r.results(33), (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1,
                                             1, 0, 1, 0, 1, 0x99, 0x44, 0x02, 0x00}));
  EXPECT_EQ(r.bus.memory[0x0130], 3) << "three subroutine calls";
  EXPECT_EQ(r.bus.memory[0x0131], 1) << "one software interrupt";
}

// The E cycles of each instruction as the reference manual lists them: the 18h, 1Ah and
// CDh pages take one more than their plain forms.
TEST(M68hc11Core, CyclesOfEachInstruction) {
  const ProgramRun r(hc11_test_programs::cycles);
  expect_finished(r);
  const std::vector<int> expected{
      3, 3, 4, 2, 2, 3, 4, 5, 4, 5,      // lds ldx ldy nop ldaa: # dir ,x ,y ext; staa ,y
      3, 6, 5, 6, 6, 6, 3, 4,            // ldd # ,y; std ,x ,y; ldy ,x; ldx ,y; ldx #; ldy #
      5, 7, 7, 5, 7, 7, 7,               // cpd # ,y ,x; cpy #; cpx ,y; cpy ,x; cpy ext
      3, 4, 3, 4, 4, 5, 5, 6,            // inx iny dex dey pshx pshy pulx puly
      10, 41, 3, 41, 3,                  // mul idiv ldx fdiv ldx
      7, 8, 6, 8, 7, 3, 6, 5,            // bset ,x ,y; bclr dir; brclr ,y; brset ,x; bra bsr rts
      3, 6, 5,                           // ldx #; jsr ,x; rts
      3, 3, 4, 4, 4, 2, 4, 4, 7, 6, 3,   // ldx abx aby xgdy xgdy daa tsy tys neg ,y clr ext asld
      7, 6, 2, 2, 3,                     // addd ,y; subd ext; ldaa #; tap; jmp
      3, 5, 14, 12, 14};                 // ldd #; std ext; swi rti wai
  EXPECT_EQ(r.cycles, expected);
}

TEST(M68hc11Core, UnknownOpcodeStopsTheCore) {
  const std::array<std::uint8_t, 4> program{0x01, 0x18, 0x87, 0x01};  // NOP, then 18 87
  ProgramRun r(program);
  ASSERT_TRUE(r.core.stopped());
  EXPECT_EQ(*r.core.stopped(), "unknown opcode 18 87 at 1001");
  EXPECT_EQ(r.core.step(), 0) << "a stopped core runs no further";
}

}  // namespace
