// The MAX 5000 cell operations of classes 0 to 6 on simulated parts: program, read,
// verify, blank check and security over the tag-7 image, the ID check and its faults,
// the engineering mode's target zone, the Vmarg entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "max5000_rig.hpp"
#include "max5000/driver.hpp"
#include "max5000/image.hpp"
#include "max5000/module.hpp"
#include "max5000/operations.hpp"
#include "port/port.hpp"
#include "sim/chips/cpld-pof/max5000.hpp"
#include "sim/programmer.hpp"

namespace {

using max5000::Maker;

struct Rig : max5000_rig::Socket<sim::chips::Max5000Chip> {
  Rig(Maker maker, int typno, const std::string& chip)
      : Socket(maker, typno, chip, sim::chips::make_max5000_chip), ops(driver) {}
  max5000::CellOperations ops;
};

struct Case {
  Maker maker;
  int typno;
  const char* chip;
};

// Program, verify, read back into a cleared image, and the blank check of a programmed
// part, for a part of each pin form.
TEST(Max5000Cells, RoundTripEveryForm) {
  for (const Case& k : {Case{Maker::Altera, 0, "epm5016"}, Case{Maker::Cypress, 0, "epm5032"},
                        Case{Maker::Altera, 2, "epm5064"}, Case{Maker::Altera, 3, "epm5128"},
                        Case{Maker::Altera, 4, "epm5192"}, Case{Maker::Altera, 5, "epm5130l"},
                        Case{Maker::Cypress, 5, "epm5130p"}}) {
    SCOPED_TRACE(k.chip);
    Rig rig(k.maker, k.typno, k.chip);
    EXPECT_EQ(rig.ops.blankop(rig.buffer), 0);
    rig.random_cells(7);
    const auto before = rig.buffer.bytes(0, max5000::kBufferLength);
    const std::vector<std::uint8_t> image(before.begin(), before.end());
    ASSERT_EQ(rig.ops.progop(rig.buffer), 0);
    EXPECT_TRUE(rig.part_matches_image());
    EXPECT_EQ(rig.ops.verifyop(rig.buffer), 0);
    max5000::walk_cells(rig.buffer, [&](const max5000::Cell& c) {
      max5000::store_cell(rig.buffer, c, 0);
      return true;
    });
    EXPECT_EQ(rig.ops.readop(rig.buffer), 0);
    const auto after = rig.buffer.bytes(0, max5000::kBufferLength);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), image.begin()));
    EXPECT_EQ(rig.ops.blankop(rig.buffer), 2);
    EXPECT_TRUE(rig.idle());
  }
}

// A stuck first cell fails after the class's attempts (each one pulse), at its own
// buffer offset, also for a 16-bit cell; a slow cell takes a second attempt and passes.
TEST(Max5000Cells, StuckAndSlowCells) {
  struct Stuck {
    int typno;
    const char* chip;
    int attempts;
  };
  for (const Stuck& k : {Stuck{1, "epm5032+stuck=0.0", 50}, Stuck{2, "epm5064+stuck=0.0", 100},
                         Stuck{3, "epm5128+stuck=0.0", 50}, Stuck{4, "epm5192+stuck=0.0", 50}}) {
    SCOPED_TRACE(k.chip);
    Rig rig(Maker::Altera, k.typno, k.chip);
    max5000::walk_cells(rig.buffer, [&](const max5000::Cell& c) {
      max5000::store_cell(rig.buffer, c, 1);
      return false;
    });
    EXPECT_EQ(rig.ops.progop(rig.buffer), 2);
    EXPECT_EQ(rig.ops.err_addr(), 64u);
    EXPECT_EQ(rig.view->program_pulses(), k.attempts);
    EXPECT_TRUE(rig.idle());
  }
  Rig slow(Maker::Altera, 1, "epm5032+slow=0.0");
  slow.random_cells(3);
  EXPECT_EQ(slow.ops.progop(slow.buffer), 0);
  EXPECT_TRUE(slow.part_matches_image());
}

// No accepted ID: every operation gives 1 and the part is left unpowered; with the check
// off the operations go on; an EPM5192 of revision 2 matches entry 2.
TEST(Max5000Cells, SiliconIdCheck) {
  for (const char* chip : {"-", "epm5032+id=7"}) {
    SCOPED_TRACE(chip);
    Rig rig(Maker::Altera, 1, chip);
    max5000_rig::expect_no_accepted_id(rig, rig.ops);
  }
  Rig off(Maker::Altera, 1, "epm5032+id=7");
  off.switches.check_id_off = true;
  EXPECT_EQ(off.ops.blankop(off.buffer), 0);
  max5000::SiliconId words{};
  EXPECT_EQ(off.driver.power_up_check_id(1, &words), -1);
  EXPECT_EQ(words[8], 7);

  Rig rev(Maker::Altera, 4, "epm5192+id=2");
  EXPECT_EQ(rev.driver.power_up_check_id(1, &words), 2);
  EXPECT_EQ(words[0], 0x601);
  Rig wrong_type(Maker::Altera, 3, "epm5064");  // an EPM5064 in the EPM5128's place
  EXPECT_EQ(wrong_type.ops.readop(wrong_type.buffer), 1);
}

// The security fuse reads back set: bit 4 of column 40 row 255 on the small parts, the
// class's bit of column 321 in the rows of the large ones.
TEST(Max5000Cells, SecurityFuse) {
  Rig small(Maker::Altera, 1, "epm5032");
  EXPECT_EQ(small.ops.securityop(), 0);
  EXPECT_EQ(small.view->cell(40, 255) & 0x10, 0x10);
  Rig large(Maker::Altera, 2, "epm5064");
  EXPECT_EQ(large.ops.securityop(), 0);
  EXPECT_EQ(large.view->cell(321, 0), 0x02);
  EXPECT_EQ(large.view->cell(321, 175), 0x02);
  EXPECT_EQ(large.view->cell(321, 48), 0);
  Rig stuck(Maker::Altera, 3, "epm5128+stuck=321.64");
  EXPECT_EQ(stuck.ops.securityop(), 2);
  EXPECT_TRUE(stuck.idle());
}

// With the engineering mode's zone 46..100 only the cells stored there are read.
TEST(Max5000Cells, TargetZoneLimitsTheWalk) {
  Rig rig(Maker::Altera, 1, "epm5032");
  rig.random_cells(11);
  ASSERT_EQ(rig.ops.progop(rig.buffer), 0);
  max5000::walk_cells(rig.buffer, [&](const max5000::Cell& c) {
    max5000::store_cell(rig.buffer, c, 0x5A);
    return true;
  });
  rig.ops.zone = max5000::CellZone{46, 100};
  EXPECT_EQ(rig.ops.readop(rig.buffer), 0);
  max5000::walk_cells(rig.buffer, [&](const max5000::Cell& c) {
    if (c.offset <= 100) EXPECT_EQ(rig.buffer.ReadBuffer(c.offset), rig.view->cell(c.column, c.row));
    else EXPECT_EQ(rig.buffer.ReadBuffer(c.offset), 0x5A);
    return true;
  });
}

// A manual Vmarg level replaces every Vhh level the operations ask for.
TEST(Max5000Cells, VmargEntryAndOverride) {
  struct Entry {
    const char* text;
    std::optional<int> code;
  };
  for (const Entry& e : {Entry{"420", 70}, Entry{"2550", 425}, Entry{"0", 0}, Entry{"2551", std::nullopt},
                         Entry{"40000", std::nullopt}, Entry{"4.2", std::nullopt}, Entry{"", std::nullopt},
                         Entry{"123456", std::nullopt}})
    EXPECT_EQ(max5000::vmarg_code_of(e.text), e.code) << e.text;
  Rig rig(Maker::Altera, 2, "-");
  rig.switches.vmarg_default = false;
  rig.driver.set_vhh_level(130);
  EXPECT_EQ(rig.programmer.latch(0xE6), 70 + 10);
  rig.driver.power_down();
}

}  // namespace
