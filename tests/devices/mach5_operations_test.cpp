// The MACH 5 operations against simulated parts: program, read and verify close for a
// type of every size class with each fuse in the part's own cell, the fixed values of
// the fuses the part does not hold, a cell that will not program reported at its place,
// the identity and voltage checks, erase and security with their blank checks.
#include <gtest/gtest.h>

#include "mach5/operations.hpp"
#include "mach5_rig.hpp"
#include "text_screen.hpp"

namespace {

using mach5_test::Fuses;
using mach5_test::Mach5Rig;
using mach5_test::random_fuses;

TEST(Mach5Operations, ProgramReadAndVerifyCloseForATypeOfEverySizeClass) {
  struct Case {
    int type;
    const char* part;
  };
  for (const Case& c : {Case{0, "mach5-128"}, Case{3, "mach5-192"}, Case{7, "mach5-256"}, Case{11, "mach5-512"},
                        Case{20, "mach5lv-320"}, Case{23, "mach5-384"}}) {
    SCOPED_TRACE(c.part);
    Mach5Rig rig(c.type, c.part);
    Fuses want = random_fuses(rig.g, unsigned(c.type + 1));
    ASSERT_EQ(rig.ops.progop(want.bits()), mach5::kOk);
    EXPECT_FALSE(rig.chip->powered());
    for (std::uint32_t f = 0; f < rig.g.fuse_total; ++f)
      if (!mach5::excluded(rig.g, f)) { ASSERT_EQ(*rig.chip->fuse(f), want.bits().get(f)) << "fuse " << f; }
    Fuses read(rig.g.fuse_total, 0x55);
    ASSERT_EQ(rig.ops.readop(read.bits()), mach5::kOk);
    for (std::uint32_t f = 0; f < rig.g.fuse_total; ++f) {
      const bool expected = mach5::excluded(rig.g, f) ? mach5::fixed_value(rig.g, f) : want.bits().get(f);
      ASSERT_EQ(read.bits().get(f), expected) << "fuse " << f;
    }
    Fuses work(rig.g.fuse_total);
    EXPECT_EQ(rig.ops.verifyop(want.bits(), work.bits()), mach5::kOk);
  }
}

TEST(Mach5Operations, AnErasedPartReadsBlankAndASecuredOneReadsTheSecurityValue) {
  Mach5Rig rig(0, "mach5-128:programmed");
  Fuses work(rig.g.fuse_total);
  Fuses read(rig.g.fuse_total);
  EXPECT_EQ(rig.ops.blankop(work.bits(), false), mach5::kBlockFuseError);
  ASSERT_EQ(rig.ops.eraseop(), mach5::kOk);
  EXPECT_EQ(rig.chip->erase_pulses(), 1);
  EXPECT_EQ(rig.ops.blankop(work.bits(), false), mach5::kOk);
  // All cells 1: every fuse 1 but the electrical fuses, stored inverted, 0.
  ASSERT_EQ(rig.ops.readop(read.bits()), mach5::kOk);
  for (std::uint32_t f = 0; f < rig.g.fuse_total; ++f)
    ASSERT_EQ(read.bits().get(f), f < rig.g.electrical_first()) << "fuse " << f;
  EXPECT_EQ(rig.ops.blankop(work.bits(), true), mach5::kBlockFuseError);
  ASSERT_EQ(rig.ops.securityop(), mach5::kOk);
  EXPECT_TRUE(rig.chip->secured());
  EXPECT_EQ(rig.ops.blankop(work.bits(), true), mach5::kOk);
  EXPECT_EQ(rig.ops.eraseop(), mach5::kOk);
  EXPECT_FALSE(rig.chip->secured());
}

// A cell that will not program, found through the part's own map of the fuse.
std::string stuck_at(const char* kind, std::uint32_t fuse) {
  const auto at = sim::chips::mach5_cell_of(*sim::chips::mach5_kind(kind), fuse);
  return std::string(kind) + ":blank+stuck=" + std::to_string(at->column) + "." + std::to_string(at->position);
}

TEST(Mach5Operations, AWrongFuseIsReportedByItsPlace) {
  struct Case {
    int type;
    const char* kind;
    std::uint32_t fuse;
    int code;
    std::vector<std::string> lines;
  };
  const mach5::Geometry g128 = mach5::geometry(0), g512 = mach5::geometry(11);
  const std::vector<Case> cases{
      {0, "mach5-128", g128.array(6, 5, 0), mach5::kBlockFuseError,
       {"Error at segment 1 C block array", "Main array fuses", "Product term : 005", "Input   line : 000"}},
      {0, "mach5-128", g128.matrix(1, 2, 7), mach5::kBlockFuseError,
       {"Error at segment 0 B block array", "Maxtrix fuses", "Product term : 002", "Input   line : 007"}},
      {11, "mach5-512", g512.macrocell(31, 15, 11), mach5::kBlockFuseError,
       {"Error at segment 7 D block array", "Macrocell L-fuses", "Product term : 015", "Input   line : 011"}},
      {7, "mach5-256", 5059, mach5::kBlockLFuseError,
       {"Error at :", "Error at segment 0 ", "A block L-fuse", "error address= 0005059"}},
      {11, "mach5-512", g512.level3(4000), mach5::kLevel3Error, {"Error at :", "Level 3 SM data fuse:0166208"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuse);
    Mach5Rig rig(c.type, stuck_at(c.kind, c.fuse));
    Fuses want(rig.g.fuse_total);
    Fuses work(rig.g.fuse_total);
    ASSERT_EQ(rig.ops.progop(want.bits()), mach5::kOk);
    ASSERT_EQ(rig.ops.verifyop(want.bits(), work.bits()), c.code);
    EXPECT_EQ(rig.ops.location().fuse, c.fuse);
    device_test::TextScreen screen("cpld-mach5");
    mach5::mach_result(screen.console, 13, 41, c.code, rig.ops.location());
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(screen.text(13 + int(i), 41, int(c.lines[i].size())), c.lines[i]);
  }
}

TEST(Mach5Operations, AnElectricalFuseIsComparedInvertedAndReportedByItsNumber) {
  Mach5Rig rig(0, "mach5-128");
  Fuses want(rig.g.fuse_total);
  want.bits().set(rig.g.electrical(41), true);
  Fuses work(rig.g.fuse_total);
  ASSERT_EQ(rig.ops.progop(Fuses(rig.g.fuse_total).bits()), mach5::kOk);
  ASSERT_EQ(rig.ops.verifyop(want.bits(), work.bits()), mach5::kElectricalError);
  EXPECT_EQ(rig.ops.location().fuse, rig.g.electrical(41));
  // The odd fuses of the second matrix row are neither programmed nor compared.
  Fuses odd(rig.g.fuse_total);
  for (std::uint32_t k = 65; k < 128; k += 2) odd.bits().set(k, true);
  EXPECT_EQ(rig.ops.verifyop(odd.bits(), work.bits()), mach5::kOk);
}

TEST(Mach5Operations, APartOfAnotherClassOrVoltageIsRejectedUnpoweredUnlessTheCheckIsOff) {
  struct Case {
    int type;
    const char* part;
  };
  for (const Case& c : {Case{0, "mach5-256"}, Case{11, "mach5-512:blank+id=07870003"}, Case{14, "mach5-512"},
                        Case{0, "mach5-128:blank+id=07821003"}}) {
    SCOPED_TRACE(c.part);
    Mach5Rig rig(c.type, c.part);
    Fuses want(rig.g.fuse_total);
    EXPECT_EQ(rig.ops.progop(want.bits()), mach5::kIdError);
    EXPECT_FALSE(rig.chip->powered());
    EXPECT_EQ(rig.chip->program_pulses(), 0);
    EXPECT_EQ(rig.ops.eraseop(), mach5::kIdError);
    EXPECT_EQ(rig.chip->erase_pulses(), 0);
  }
  Mach5Rig rig(0, "mach5-128:blank+id=07841003");
  rig.ops.port().id_check = false;
  Fuses want(rig.g.fuse_total);
  EXPECT_EQ(rig.ops.progop(want.bits()), mach5::kOk);
  EXPECT_GT(rig.chip->program_pulses(), 0);
}

}  // namespace
