// The MACH1xx/2xx parallel groups against simulated parts: program, read and verify
// close for every type, each fuse lands in the part's own cell (the electrical row
// inverted), a cell that will not program is reported where it is, erase then blank
// check, security then the blank check after it, and a wrong ID byte stops everything.
#include <gtest/gtest.h>

#include "mach/operations.hpp"
#include "mach/parallel_paths.hpp"
#include "mach_rig.hpp"
#include "sim/chips/cpld-jedec/mach_parallel.hpp"

namespace {

using mach_test::Fuses;
using mach_test::random_fuses;

std::unique_ptr<sim::chips::MachParallelChip> make(const std::string& description) {
  std::string error;
  auto part = sim::chips::make_mach_parallel(description, error);
  EXPECT_TRUE(part) << error;
  return part;
}

struct ParallelRig : mach_test::SocketRig<sim::chips::MachParallelChip> {
  ParallelRig(int type, const std::string& description)
      : SocketRig(make(description)), ops(*port, type), g(mach::geometry(type)) {}
  mach::MachOperations ops;
  mach::Geometry g;
};

struct Kind {
  int type;
  const char* part;
};
constexpr Kind kKinds[] = {{0, "mach130"}, {1, "mach230"}, {2, "mach120"}, {3, "mach220"},
                           {6, "mach131"}, {7, "mach231"}, {10, "mach221"}};

TEST(MachParallel, ProgramReadAndVerifyCloseForEveryParallelType) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.part);
    ParallelRig rig(k.type, k.part);
    Fuses want = random_fuses(rig.g, unsigned(k.type) + 1);
    ASSERT_EQ(rig.ops.progop(want.bits()), 0);
    EXPECT_FALSE(rig.chip->powered());
    Fuses read(rig.g.buffer_fuses, 0x00);
    ASSERT_EQ(rig.ops.readop(read.bits()), 0);
    for (std::uint32_t f = 0; f < rig.g.total; ++f) ASSERT_EQ(read.bits().get(f), want.bits().get(f)) << "fuse " << f;
    Fuses compare(rig.g.buffer_fuses, 0x00);
    EXPECT_EQ(rig.ops.verifyop(want.bits(), compare.bits()), mach::kOk);

    // Array fuses in their columns; architecture fuses on the qualifying rows of the
    // columns after the array: the 4-block macrocell rows of 9, the 8-block row pairs
    // of 9 and 7; the electrical fuses inverted, counted down from the fuse total.
    const mach::Geometry& g = rig.g;
    const auto fuse = [&](std::uint32_t f) { return want.bits().get(f); };
    EXPECT_EQ(rig.chip->cell(g.blocks - 1, g.rows - 1, g.cols - 1),
              fuse(std::uint32_t(g.blocks - 1) * g.block_size + std::uint32_t(g.rows * g.cols - 1)));
    const std::uint32_t arch = 2 * g.block_size + g.array_fuses;
    if (g.blocks == 4) {
      EXPECT_EQ(rig.chip->cell(2, 8, g.cols + 3), fuse(arch + 9 + 3));   // row 8 is q = 1
      EXPECT_EQ(rig.chip->cell(2, 15, g.cols + 8), fuse(arch + 18 + 8));  // row 15 is q = 2
    } else {
      EXPECT_EQ(rig.chip->cell(2, 15, g.cols + 4), fuse(arch + 16 + 4));      // pair 1, first row
      EXPECT_EQ(rig.chip->cell(2, 16, g.cols + 5), fuse(arch + 16 + 9 + 5));  // pair 1, second row
      EXPECT_EQ(rig.chip->cell(2, 16, g.cols + 8), fuse(arch + 16 + 15));
      EXPECT_TRUE(rig.chip->cell(2, 16, g.cols + 6)) << "the second row has no column 6";
    }
    if (g.efuses > 0) {
      const int per_block = g.efuses / g.blocks;
      EXPECT_EQ(rig.chip->electrical_cell(1, 7), !fuse(g.total - 1 - std::uint32_t(per_block)));
      EXPECT_EQ(rig.chip->electrical_cell(0, 8), !fuse(g.total - 2));
    }
  }
}

TEST(MachParallel, EraseBringsBackABlankPartAndBlankCheckFindsTheFirstProgrammedFuse) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.part);
    ParallelRig rig(k.type, std::string(k.part) + ":programmed");
    Fuses compare(rig.g.buffer_fuses, 0x00);
    EXPECT_EQ(rig.ops.blankop(compare.bits(), false), mach::kArrayError);
    EXPECT_EQ(rig.ops.failure().block, 0);
    EXPECT_EQ(rig.ops.failure().row, 0);
    EXPECT_EQ(rig.ops.failure().column, 0);
    EXPECT_EQ(rig.ops.eraseop(), mach::kOk);
    // Erased, the electrical fuses of MACH131, MACH231 and MACH221 read 0.
    EXPECT_EQ(rig.ops.blankop(compare.bits(), false), mach::kOk);
    if (rig.g.efuses > 0) { EXPECT_FALSE(compare.bits().get(rig.g.qf)); }
  }
}

TEST(MachParallel, AStuckCellIsReportedByBlockProductTermAndInputLine) {
  // MACH230 block D (3), product term 40, input line 17: row 3 x 70 + 40.
  ParallelRig rig(1, "mach230:blank+stuck=250.17");
  Fuses want(rig.g.buffer_fuses);
  want.bits().set(mach::array_fuse(rig.g, 3, 40, 17), false);
  ASSERT_EQ(rig.ops.progop(want.bits()), 0);
  Fuses compare(rig.g.buffer_fuses, 0x00);
  ASSERT_EQ(rig.ops.verifyop(want.bits(), compare.bits()), mach::kArrayError);
  EXPECT_EQ(rig.ops.failure().block, 3);
  EXPECT_EQ(rig.ops.failure().row, 40);
  EXPECT_EQ(rig.ops.failure().column, 17);
}

TEST(MachParallel, ASecuredPartReadsAllOnesSoTheBlankCheckAfterSecurityPasses) {
  for (const Kind& k : {Kind{0, "mach130"}, Kind{10, "mach221"}}) {
    SCOPED_TRACE(k.part);
    ParallelRig rig(k.type, k.part);
    Fuses want = random_fuses(rig.g, 3);
    ASSERT_EQ(rig.ops.progop(want.bits()), 0);
    ASSERT_EQ(rig.ops.securityop(), mach::kOk);
    EXPECT_TRUE(rig.chip->secured());
    Fuses compare(rig.g.buffer_fuses, 0x00);
    EXPECT_EQ(rig.ops.blankop(compare.bits(), true), mach::kOk);
    EXPECT_NE(rig.ops.verifyop(want.bits(), compare.bits()), mach::kOk);
    // MACH221's electrical fuses read 1 once secured: the ordinary blank check fails there.
    if (k.type == 10) { EXPECT_EQ(rig.ops.blankop(compare.bits(), false), mach::kElectricalError); }
    EXPECT_EQ(rig.ops.eraseop(), mach::kOk);
    EXPECT_FALSE(rig.chip->secured());
  }
}

TEST(MachParallel, AWrongIdByteStopsTheOperationUndrivenUnlessTheCheckIsOff) {
  ParallelRig rig(0, "mach130:blank+id=05");
  Fuses f(rig.g.buffer_fuses);
  EXPECT_EQ(rig.ops.progop(f.bits()), mach::kIdError);
  EXPECT_EQ(rig.ops.eraseop(), mach::kIdError);
  EXPECT_EQ(rig.chip->program_pulses() + rig.chip->erase_pulses(), 0);
  EXPECT_FALSE(rig.chip->powered());
  rig.ops.port().id_check = false;
  EXPECT_EQ(rig.ops.eraseop(), mach::kOk);
  EXPECT_EQ(rig.chip->erase_pulses(), 1);
}

}  // namespace
