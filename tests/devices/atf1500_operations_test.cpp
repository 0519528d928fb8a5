// The ATF1500 and ATF1508 operations against simulated parts: program, read, verify,
// erase and security close on every class, each fuse in the part's own cell, the
// signature and identification checks, the first failing fuse of each area, the sleep
// fuse carried by row 1, and the mode entry the row-protocol part refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "atf1500_rig.hpp"

namespace {

using namespace atf1500_test;
using atf1500::geometry;

TEST(Atf1500Operations, ProgramReadVerifyEraseAndSecurityCloseOnTheRowProtocol) {
  struct Case {
    int type;
    const char* part;
  };
  for (const Case& c : {Case{0, "atf1500"}, Case{1, "atf1500a"}}) {
    SCOPED_TRACE(c.part);
    RowRig rig(c.type, row_part(c.part));
    const atf1500::Geometry g = geometry(c.type);
    Fuses want = random_fuses(c.type, unsigned(c.type) + 7);
    Fuses read(0x00);
    ASSERT_EQ(rig.ops.progop(want.bits(), read.bits()), atf1500::kOk);
    EXPECT_FALSE(rig.chip->powered());
    EXPECT_EQ(rig.chip->erase_pulses(), 3);
    for (int r : {0, 31, 32, 151})
      for (int col : {0, 159}) EXPECT_EQ(rig.chip->cell(r, col), want.bits().get(std::uint32_t(col * 152 + r)));
    EXPECT_EQ(rig.chip->cell(7, 160 + 3), want.bits().get(24320 + 3 * 32 + 7));
    EXPECT_EQ(rig.chip->cell(254, 0), want.bits().get(24832));
    EXPECT_EQ(rig.chip->sleep_fuse(), want.bits().get(24992));
    if (c.type == 1) {
      EXPECT_EQ(rig.chip->keeper_fuse(), want.bits().get(24993));
    }

    Fuses back(0x00);
    ASSERT_EQ(rig.ops.readop(back.bits()), atf1500::kOk);
    for (std::uint32_t f = 0; f < g.fuses; ++f) ASSERT_EQ(back.bits().get(f), want.bits().get(f)) << "fuse " << f;
    EXPECT_EQ(rig.ops.verifyop(want.bits(), read.bits()), atf1500::kOk);

    EXPECT_EQ(rig.ops.securityop(), atf1500::kOk);
    EXPECT_TRUE(rig.chip->secured());
    EXPECT_EQ(rig.ops.eraseop(), atf1500::kOk);
    EXPECT_FALSE(rig.chip->secured());
    EXPECT_EQ(rig.ops.blankop(read.bits()), atf1500::kOk);
  }
}

TEST(Atf1500Operations, ProgramReadVerifyEraseAndSecurityCloseOnTheTestPort) {
  PortRig rig(2, port_part("atf1508"));
  const atf1500::Geometry g = geometry(2);
  Fuses want = random_fuses(2, 11);
  want.bits().set(atf1500::kSecurityFuse1508, true);
  Fuses read(0x00);
  ASSERT_EQ(rig.ops.eraseop(), atf1500::kOk);
  ASSERT_EQ(rig.ops.progop(want.bits(), read.bits()), atf1500::kOk);
  EXPECT_FALSE(rig.chip->powered());
  // Row 12 + 116 x block + row: six leading cells, then the columns from the highest.
  for (int block : {0, 1})
    for (int row : {0, 95})
      for (int i : {0, 319})
        EXPECT_EQ(rig.chip->row(116 * block + row + 12)[std::size_t(6 + i)],
                  want.bits().get(atf1500::array_row_fuse(block, row, i)));
  EXPECT_EQ(rig.chip->row(224)[0], want.bits().get(65280 + 325 * 27));
  EXPECT_EQ(rig.chip->row(768)[0], want.bits().get(74133));
  EXPECT_EQ(rig.chip->row(256)[31], want.bits().get(74082));

  Fuses back(0x00);
  ASSERT_EQ(rig.ops.readop(back.bits()), atf1500::kOk);
  for (std::uint32_t f = 0; f < g.fuses; ++f) ASSERT_EQ(back.bits().get(f), want.bits().get(f)) << "fuse " << f;
  EXPECT_EQ(rig.ops.verifyop(want.bits(), read.bits()), atf1500::kOk);

  EXPECT_EQ(rig.ops.secure_check(), atf1500::kSecurityError);
  EXPECT_EQ(rig.ops.securityop(), atf1500::kOk);
  EXPECT_TRUE(rig.chip->secured());
  EXPECT_EQ(rig.ops.secure_check(), atf1500::kOk);
  EXPECT_EQ(rig.ops.eraseop(), atf1500::kOk);
  EXPECT_FALSE(rig.chip->secured());
  EXPECT_EQ(rig.ops.blankop(read.bits()), atf1500::kOk);
}

TEST(Atf1500Operations, ProgramOnTheTestPortDoesNotEraseAndVerifyNamesTheFirstFailingFuse) {
  PortRig rig(2, port_part("atf1508:programmed"));
  Fuses ones, read(0x00);
  EXPECT_EQ(rig.ops.blankop(read.bits()), atf1500::kFailingFuse);
  EXPECT_EQ(rig.ops.state().error_address, 0u);
  // UIM rows are read back after writing: a cell left at 0 stops before the device
  // configuration row.
  ASSERT_EQ(rig.ops.progop(ones.bits(), read.bits()), atf1500::kProgrammingError);
  EXPECT_EQ(rig.ops.state().error_address, 65280u);
  EXPECT_EQ(rig.ops.verifyop(ones.bits(), read.bits()), atf1500::kFailingFuse);
  EXPECT_EQ(rig.ops.state().error_address, 0u);
}

TEST(Atf1500Operations, TheLastUesFuseTakesPartInVerify) {
  PortRig rig(2, port_part("atf1508:blank+stuck=768.0"));
  Fuses want, read(0x00);
  want.bits().set(74133, false);
  EXPECT_EQ(rig.ops.progop(want.bits(), read.bits()), atf1500::kOk);
  EXPECT_EQ(rig.ops.verifyop(want.bits(), read.bits()), atf1500::kFailingFuse);
  EXPECT_EQ(rig.ops.state().error_address, 74133u);
}

TEST(Atf1500Operations, IdentificationCodesAndTheCheckSwitchedOff) {
  struct Case {
    const char* part;
    int code;
  };
  for (const Case& c : {Case{"atf1508", atf1500::kOk}, Case{"atf1508:blank+id=0150903F", atf1500::kOk},
                        Case{"atf1508:blank+id=0150803E", atf1500::kIdError}}) {
    SCOPED_TRACE(c.part);
    PortRig rig(3, port_part(c.part));
    EXPECT_EQ(rig.ops.idcheck(), c.code);
    EXPECT_FALSE(rig.chip->powered());
  }
  PortRig off(2, port_part("atf1508:blank+id=12345678"));
  off.ops.state().id_check_off = true;
  EXPECT_EQ(off.ops.eraseop(), atf1500::kOk);
  EXPECT_EQ(off.chip->erases(), 1);
  Fuses read(0x00);
  off.ops.state().id_check_off = false;
  EXPECT_EQ(off.ops.blankop(read.bits()), atf1500::kIdError);
}

TEST(Atf1500Operations, SignaturesSelectTheTypeThePulseTimesAndTheUesLock) {
  struct Case {
    int type;
    const char* part;
    int code;
    bool ues_locked, early_sig;
  };
  const Case cases[] = {
      {0, "atf1500", atf1500::kOk, false, false},
      {0, "atf1500:blank+sig=blank", atf1500::kOk, true, true},
      {0, "atf1500:blank+sig=303031463135303030303033", atf1500::kOk, false, true},
      {1, "atf1500a", atf1500::kOk, false, true},
      {1, "atf1500a:blank+sig=303031463135303030303033", atf1500::kOk, false, false},
      {1, "atf1500a:blank+sig=blank", atf1500::kIdError, false, false},
      {0, "atf1500a", atf1500::kIdError, false, false},
      {1, "atf1500:blank+sig=303031463135303030305330", atf1500::kIdError, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    RowRig rig(c.type, row_part(c.part));
    EXPECT_EQ(rig.ops.idcheck(), c.code);
    EXPECT_FALSE(rig.chip->powered());
    EXPECT_EQ(rig.ops.state().ues_locked, c.ues_locked);
    EXPECT_EQ(rig.ops.state().early_sig, c.early_sig);
  }
}

TEST(Atf1500Operations, ABlankSignatureProgramsArrayAndConfigurationOnlyAndCannotSecure) {
  RowRig rig(0, row_part("atf1500:blank+sig=blank"));
  std::vector<std::string> notices;
  rig.ops.state().notice = [&](const char* text) { notices.emplace_back(text); };
  Fuses want = random_fuses(0, 3), read(0x00);
  want.bits().set(24832, false);
  ASSERT_EQ(rig.ops.progop(want.bits(), read.bits()), atf1500::kOk);
  EXPECT_EQ(notices, std::vector<std::string>{"Security fuse and UES row are disabled"});
  EXPECT_TRUE(rig.chip->cell(254, 0));
  EXPECT_EQ(rig.ops.verifyop(want.bits(), read.bits()), atf1500::kOk);
  EXPECT_EQ(rig.ops.securityop(), atf1500::kCannotSecure);
  EXPECT_FALSE(rig.chip->secured());
}

TEST(Atf1500Operations, EachAreaReportsItsFirstFailingFuse) {
  struct Case {
    const char* part;
    std::uint32_t fuse;
    int verify_code;
  };
  const Case cases[] = {
      {"atf1500a:blank+stuck=3.165", 24320 + 5 * 32 + 3, atf1500::kConfigFuse},
      {"atf1500a:blank+stuck=10.2", 2 * 152 + 10, atf1500::kArrayFuse},
      {"atf1500a:blank+stuck=254.7", 24832 + 7, atf1500::kUesCannotProgram},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    RowRig rig(1, row_part(c.part));
    Fuses want, read(0x00);
    want.bits().set(c.fuse, false);
    ASSERT_EQ(rig.ops.progop(want.bits(), read.bits()), atf1500::kOk);
    EXPECT_EQ(rig.ops.verifyop(want.bits(), read.bits()), c.verify_code);
    EXPECT_EQ(rig.ops.state().error_address, c.fuse);
  }
  RowRig programmed(1, row_part("atf1500a:programmed"));
  Fuses read(0x00);
  EXPECT_EQ(programmed.ops.blankop(read.bits()), atf1500::kArrayFuse);
  EXPECT_EQ(programmed.ops.state().error_address, 0u);
}

TEST(Atf1500Operations, TheSleepFuseTravelsWithRowOneAndTheKeeperWithRowFive) {
  RowRig rig(1, row_part("atf1500a"));
  Fuses want, read(0x00);
  want.bits().set(24992, false);
  ASSERT_EQ(rig.ops.progop(want.bits(), read.bits()), atf1500::kOk);
  EXPECT_FALSE(rig.chip->sleep_fuse());
  EXPECT_TRUE(rig.chip->keeper_fuse());
  for (int r = 0; r < 152; ++r)
    for (int b = 0; b < 176; ++b) ASSERT_TRUE(rig.chip->cell(r, b));
  Fuses back(0x00);
  ASSERT_EQ(rig.ops.readop(back.bits()), atf1500::kOk);
  EXPECT_FALSE(back.bits().get(24992));
  EXPECT_TRUE(back.bits().get(24993));
  want.bits().set(24992, true);
  EXPECT_EQ(rig.ops.verifyop(want.bits(), read.bits()), atf1500::kSleepFuse);
  EXPECT_EQ(rig.ops.state().error_address, 24992u);
  want.bits().set(24992, false);
  want.bits().set(24993, false);
  EXPECT_EQ(rig.ops.verifyop(want.bits(), read.bits()), atf1500::kKeeperFuse);
}

// The mode entry step by step; `skip` leaves one step out.
void mode_entry(RowRig& rig, int skip) {
  atf1500::RowProtocol& rows = rig.ops.rows();
  atf1500::AtfPower& power = rig.ops.power();
  port::LatchLines& l = rig.port->lines;
  const std::vector<std::function<void()>> steps = {
      [&] {
        rig.port->pins.setvcc(125);
        rig.port->pins.setvop(110);
        power.vcc_on_atf();
        power.waitms(100);
        l.raise(port::ttl_pin(16));
        power.vop_on_atf();
        l.lower(port::ttl_pin(15));
        rows.row_address(1);
      },
      [&] { rows.vop_pulse_pin14(); },
      [&] {
        l.raise(port::ttl_pin(15));
        power.vop_off_atf();
        l.lower(port::ttl_pin(2));
        l.raise(port::ttl_line(4, 0x7E));
        for (int i = 0; i < 32; ++i) {
          l.lower(port::ttl_pin(14));
          l.raise(port::ttl_pin(14));
        }
        l.lower(port::ttl_pin(15));
        l.lower(port::ttl_pin(16));
      },
      [&] { rows.vop_pulse_pin14(); },
      [&] {
        l.lower(port::ttl_pin(14));
        rig.port->pins.setvcc(156);
        l.raise(port::ttl_pin(16));
        power.vop_on_atf();
      },
  };
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (int(i) != skip) steps[i]();
}

TEST(Atf1500Operations, ThePartRefusesTheModeEntryWithoutEitherVopPulse) {
  for (int skip : {-1, 1, 3}) {
    SCOPED_TRACE(skip);
    RowRig rig(1, row_part("atf1500a"));
    mode_entry(rig, skip);
    EXPECT_EQ(rig.chip->in_mode(), skip < 0);
    rig.ops.power().power_down_atf();
    EXPECT_FALSE(rig.chip->in_mode());
  }
  RowRig rig(1, row_part("atf1500a"));
  rig.ops.state().id_check_off = true;
  Fuses read(0x00);
  EXPECT_EQ(rig.ops.blankop(read.bits()), atf1500::kOk);
}

}  // namespace
