// The MACH operations of the JTAG groups against simulated parts: program, read and
// verify close, each fuse lands in the part's own cell, a cell that will not program is
// reported by block, product term and input line at its place on the screen, security
// then blank check, erase, and the groups not built refused before any level is set.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "console/console.hpp"
#include "text_screen.hpp"
#include "mach/operations.hpp"
#include "mach_rig.hpp"

namespace {

using mach_test::Fuses;
using mach_test::MachRig;
using mach_test::random_fuses;

struct OpsRig : MachRig {
  OpsRig(int type, const std::string& part) : MachRig(type, part), ops(*port, type), g(mach::geometry(type)) {}
  mach::MachOperations ops;
  mach::Geometry g;
};

TEST(MachOperations, ProgramReadAndVerifyCloseForEveryJtagGroupSeries) {
  struct Case {
    int type;
    const char* part;
  };
  for (const Case& c : {Case{4, "mach435"}, Case{5, "mach445"}, Case{8, "mach355"}, Case{9, "mach465"}, Case{18, "mach466"},
                        Case{11, "mach231sp"}, Case{19, "mach131sp"}, Case{12, "mach231/1"}, Case{20, "mach131/1"}}) {
    OpsRig rig(c.type, c.part);
    SCOPED_TRACE(c.part);
    Fuses want = random_fuses(rig.g, unsigned(c.type));
    ASSERT_EQ(rig.ops.progop(want.bits()), 0);
    EXPECT_FALSE(rig.chip->powered());
    Fuses read(rig.g.buffer_fuses, 0x00);
    ASSERT_EQ(rig.ops.readop(read.bits()), 0);
    for (std::uint32_t f = 0; f < rig.g.buffer_fuses; ++f)
      ASSERT_EQ(read.bits().get(f), want.bits().get(f)) << "fuse " << f;
    Fuses compare(rig.g.buffer_fuses, 0x00);
    EXPECT_EQ(rig.ops.verifyop(want.bits(), compare.bits()), mach::kOk);
    // The fuses sit in the part's cells as the layout numbers them.
    for (int n : {0, rig.g.blocks - 1})
      for (int r : {0, 125, 200, rig.g.rows - 1})
        for (int col : {0, rig.g.cols - 1})
          if (r < rig.g.rows) {
            EXPECT_EQ(rig.chip->cell(n, r, col), want.bits().get(mach::array_fuse(rig.g, n, r, col)))
                << n << " " << r << " " << col;
          }
  }
}

TEST(MachOperations, InSystemPartsEraseToBlankWithTheirElectricalRowReadingZeroAndSecureToOnes) {
  for (const auto& [type, part] : {std::pair{11, "mach231sp"}, std::pair{19, "mach131sp"}, std::pair{12, "mach231/1"},
                                   std::pair{20, "mach131/1"}}) {
    SCOPED_TRACE(part);
    OpsRig rig(type, std::string(part) + ":programmed");
    Fuses compare(rig.g.buffer_fuses, 0x00);
    EXPECT_EQ(rig.ops.blankop(compare.bits(), false), mach::kArrayError);
    EXPECT_EQ(rig.ops.eraseop(), mach::kOk);
    EXPECT_EQ(rig.ops.blankop(compare.bits(), false), mach::kOk);
    EXPECT_FALSE(compare.bits().get(rig.g.qf)) << "an erased electrical fuse reads 0";
    // A programmed electrical fuse (1) is a cell taken to 0 in the last column.
    Fuses want = random_fuses(rig.g, 5);
    ASSERT_EQ(rig.ops.progop(want.bits()), 0);
    const int per_block = rig.g.efuses / rig.g.blocks;
    EXPECT_EQ(rig.chip->cell(1, 7, rig.g.addrlen - 1), !want.bits().get(rig.g.total - 1 - std::uint32_t(per_block)));
    ASSERT_EQ(rig.ops.securityop(), mach::kOk);
    EXPECT_TRUE(rig.chip->secured());
    EXPECT_EQ(rig.ops.blankop(compare.bits(), true), mach::kElectricalError) << "secured, every cell reads 1";
  }
}

TEST(MachOperations, TheSlashOneTypesCheckTheirIdByteUnderVhhAndActOnlyWithTheirProgrammingVoltage) {
  OpsRig wrong(20, "mach131/1:blank+id=F6");
  Fuses f(wrong.g.buffer_fuses);
  EXPECT_EQ(wrong.ops.eraseop(), mach::kIdError);
  EXPECT_EQ(wrong.chip->erase_pulses(), 0);
  // Without its VHH on pin 34 (the check off, the part powered by hand) a wait does nothing.
  OpsRig rig(12, "mach231/1:programmed");
  rig.ops.port().supply_on(mach::kVccNormal);
  rig.ops.port().tap_reset();
  rig.ops.port().addr_ones();
  rig.ops.port().mode_erase();
  rig.ops.port().wait_ms(96);
  rig.ops.port().mach_powerdown();
  EXPECT_EQ(rig.chip->erase_pulses(), 0);
  EXPECT_EQ(rig.ops.eraseop(), mach::kOk);
  EXPECT_EQ(rig.chip->erase_pulses(), 1);
}

TEST(MachOperations, BlankPartPassesBlankCheckAndAProgrammedOneFailsAtItsFirstFuse) {
  OpsRig blank(5, "mach445");
  Fuses compare(blank.g.buffer_fuses, 0x00);
  EXPECT_EQ(blank.ops.blankop(compare.bits(), false), mach::kOk);
  OpsRig programmed(9, "mach465:programmed");
  Fuses c2(programmed.g.buffer_fuses, 0x00);
  EXPECT_EQ(programmed.ops.blankop(c2.bits(), false), mach::kArrayError);
  EXPECT_EQ(programmed.ops.failure().block, 0);
  EXPECT_EQ(programmed.ops.failure().row, 0);
  EXPECT_EQ(programmed.ops.failure().column, 0);
  EXPECT_EQ(programmed.ops.eraseop(), mach::kOk);
  EXPECT_EQ(programmed.ops.blankop(c2.bits(), false), mach::kOk);
}

struct Screen : device_test::TextScreen {
  Screen() : TextScreen("mach-cpld") {}
};

TEST(MachOperations, AStuckCellIsReportedByBlockProductTermAndInputLine) {
  // Block C (2), product term 200, input line 17 of a MACH465: row 2 x 216 + 200.
  OpsRig rig(9, "mach465:blank+stuck=632.17");
  Fuses want(rig.g.buffer_fuses);
  want.bits().set(mach::array_fuse(rig.g, 2, 200, 17), false);
  ASSERT_EQ(rig.ops.progop(want.bits()), 0);
  Fuses compare(rig.g.buffer_fuses, 0x00);
  ASSERT_EQ(rig.ops.verifyop(want.bits(), compare.bits()), mach::kArrayError);
  Screen s;
  mach::mach_result(s.console, 14, 43, mach::kArrayError, rig.ops.failure());
  EXPECT_EQ(s.text(14, 43, 22), "Error at C block array");
  EXPECT_EQ(s.text(15, 43, 18), "Product term : 200");
  EXPECT_EQ(s.text(16, 43, 18), "Input   line : 017");
  EXPECT_EQ(s.machine.screen_cell(14, 43).attribute, 0x4F);
}

TEST(MachOperations, ResultTextsOfTheOtherCodes) {
  struct Case {
    int code;
    cpld_kit::FailurePosition at;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {mach::kOk, {}, {"  Ok"}},
      {mach::kIdError, {}, {"ID Error !"}},
      {mach::kSecurityFailed, {}, {"Failed !"}},
      {mach::kArchError, {6810, 1, {}, {}, 6810, {}}, {"Error at :", "B block architecture Sx fuse", "error address= 0006810"}},
      {mach::kElectricalError, {0, {}, {}, {}, {}, 0}, {"Error at :", "Electrical data bit:000"}},
      {mach::kUserCodeError, {0, {}, {}, {}, {}, 31}, {"Error at :", "USER CODE data bit:031"}},
  };
  for (const Case& c : cases) {
    Screen s;
    mach::mach_result(s.console, 10, 43, c.code, c.at);
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(s.text(10 + int(i), 43, int(c.lines[i].size())), c.lines[i]);
    EXPECT_EQ(s.machine.screen_cell(10, 43).attribute, c.code == mach::kOk ? 0x3F : 0x4F);
  }
}

TEST(MachOperations, ASecuredPartReadsBlankUntilErased) {
  OpsRig rig(5, "mach445");
  Fuses want = random_fuses(rig.g, 7);
  ASSERT_EQ(rig.ops.progop(want.bits()), 0);
  EXPECT_EQ(rig.ops.securityop(), mach::kOk);
  EXPECT_TRUE(rig.chip->secured());
  Fuses compare(rig.g.buffer_fuses, 0x00);
  EXPECT_EQ(rig.ops.blankop(compare.bits(), true), mach::kOk);
  EXPECT_NE(rig.ops.verifyop(want.bits(), compare.bits()), mach::kOk);
  EXPECT_EQ(rig.ops.eraseop(), mach::kOk);
  EXPECT_FALSE(rig.chip->secured());
}

TEST(MachOperations, AWrongIdcodeStopsEveryOperationAndTheUnbuiltGroupsAreRefusedUndriven) {
  OpsRig rig(5, "mach465");
  Fuses f(rig.g.buffer_fuses);
  EXPECT_EQ(rig.ops.progop(f.bits()), mach::kIdError);
  EXPECT_EQ(rig.chip->program_pulses() + rig.chip->erase_pulses(), 0);
  EXPECT_EQ(rig.ops.eraseop(), mach::kIdError);
  for (int type : {13, 15, 21}) {
    rig.ops.select(type);
    const std::uint64_t before = rig.programmer.clock().peek_ns();
    EXPECT_EQ(rig.ops.progop(f.bits()), mach::kNotBuilt) << type;
    EXPECT_EQ(rig.ops.readop(f.bits()), mach::kNotBuilt) << type;
    EXPECT_EQ(rig.programmer.clock().peek_ns(), before) << "no transfer for type " << type;
  }
}

}  // namespace
