// The test-port engine with the MACH clocking against a simulated MACH part: the step
// lists as the MACH sequences give them, the IDCODE read through each wiring's lines,
// the column register's single one moved on by one shift.
#include <gtest/gtest.h>

#include "mach_rig.hpp"
#include "sim/chips/toolkit/tap_controller.hpp"

namespace {

using cpld_tap::Step;
using mach_test::MachRig;
using sim::chips::TapState;

TEST(MachTap, TheClockingIsTheMachSequencesStepByStep) {
  const cpld_tap::Profile p = mach::jtag_profile(6);
  // TDI and TMS low; TCK (Run-Test/Idle); TMS high; TCK; TCK (Select-IR); TMS low; TCK; TCK (Shift-IR).
  EXPECT_EQ(p.ir_entry, (cpld_tap::Steps{Step::TdiTmsLow, Step::Clock, Step::TmsHigh, Step::Clock, Step::Clock,
                                          Step::TmsLow, Step::Clock, Step::Clock}));
  // TDI low, TCK (Update-IR), TMS low, TCK (Run-Test/Idle).
  EXPECT_EQ(p.ir_exit, (cpld_tap::Steps{Step::TdiLow, Step::Clock, Step::TmsLow, Step::Clock}));
  // TDI and TMS low; TCK; TMS high; TCK (Select-DR); TMS low; TCK (Capture-DR); TCK (Shift-DR).
  EXPECT_EQ(p.dr_entry, (cpld_tap::Steps{Step::TdiTmsLow, Step::Clock, Step::TmsHigh, Step::Clock, Step::TmsLow,
                                          Step::Clock, Step::Clock}));
  // TDI and TMS low; TMS high; TCK; TDI and TMS low; TCK (Update-DR, then Run-Test/Idle).
  EXPECT_EQ(p.dr_exit, (cpld_tap::Steps{Step::TdiTmsLow, Step::TmsHigh, Step::Clock, Step::TdiTmsLow, Step::Clock}));
  EXPECT_EQ(mach::jtag_profile(5).ir_length, 5);
}

TEST(MachTap, ReadsTheIdcodeAndLeavesThePortInRunTestIdle) {
  MachRig rig(5, "mach445:blank+id=0756A003");
  rig.routines.supply_on(mach::kVccNormal);
  ASSERT_TRUE(rig.chip->powered());
  rig.routines.tap_reset();
  EXPECT_EQ(rig.chip->tap().state(), TapState::RunTestIdle);
  EXPECT_EQ(rig.routines.read_idcode(), 0x0756A003u);
  EXPECT_EQ(rig.chip->tap().state(), TapState::RunTestIdle);
  rig.routines.mach_powerdown();
  EXPECT_FALSE(rig.chip->powered());
}

TEST(MachTap, PowerUpRefusesAnotherIdcodeAndPowersOff) {
  struct Case {
    int type;
    const char* part;
    int result;
  };
  for (const Case& c : {Case{5, "mach445", 0}, Case{5, "mach445:blank+id=0756A003", 0}, Case{9, "mach465", 0},
                        Case{5, "mach465", 1}, Case{8, "mach355:blank+id=075B8003", 1},
                        Case{8, "mach355:blank+id=075BA003", 0}}) {
    MachRig rig(c.type, c.part);
    SCOPED_TRACE(c.part);
    EXPECT_EQ(rig.routines.mach_powerup(), c.result);
    EXPECT_EQ(rig.chip->powered(), c.result == 0);
    if (c.result == 0) rig.routines.mach_powerdown();
    EXPECT_FALSE(rig.chip->powered());
  }
}

}  // namespace
