// What the V8 gang driver leaves in the parts, cell by cell against the parts' own row
// table, and the algorithm classes whose levels and widths come from the maker or the
// signature.

#include <gtest/gtest.h>

#include "gal_rig.hpp"

namespace {

using gal_test::GalRig;
using gal_test::random_fuses;

TEST(GalCells, EveryCellOfEveryRowHoldsItsFuseIn16V8And20V8OfBothGenerations) {
  struct Case {
    const char* deliverable;
    const char* chips;
    int type;
  } cases[] = {{"gal16v8-pld", "gal16v8:first,first", 0}, {"gal16v8-pld", "gal16v8:a,a", 1},
               {"gal20v8-pld", "gal20v8:first,first", 0}, {"gal20v8-pld", "gal20v8:a,a", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    GalRig rig(c.deliverable, c.chips, 0, c.type);
    const std::vector<bool> fuses = random_fuses(std::size_t(rig.fusecount()), 21);
    rig.load(fuses);
    ASSERT_EQ(rig.program(14), 0);
    for (int s = 0; s < 2; ++s) {
      const sim::chips::GalChip& chip = *rig.chip(s);
      int cells = 0, wrong = 0;
      for (int row = 0; row < 64; ++row) {
        for (int bit = 0; bit < chip.row_bits(row); ++bit) {
          const std::optional<int> fuse = sim::chips::gal_cell_fuse(chip.part(), row, bit);
          if (!fuse) continue;
          ++cells;
          if (chip.cell(row, bit) != fuses[std::size_t(*fuse)] && wrong++ < 5)
            ADD_FAILURE() << "TEXTOOL " << s + 1 << " row " << row << " cell " << bit << " (fuse " << *fuse << ")";
        }
      }
      EXPECT_EQ(cells, rig.fusecount()) << "every fuse has its cell";
      EXPECT_EQ(wrong, 0);
    }
  }
}

TEST(GalCells, Class7AndNsPartsProgramAtTheirOwnLevelsAndAVlsiRowNobodyReadIsNeverOk) {
  struct Case {
    const char* chips;
    int maker, type;
    int verify;  // result of the verify after the program
  } cases[] = {
      // Signature Vpp index 9 (9.5 V), pulse index 11 (90 ms), erase index 1 (25 ms):
      // programmed at 9.6 V, below the 12.0 V edit level.
      {"gal16v8:a+algo=5+sig=00051A0064410200,a+algo=5+sig=00051A0064410200", 0, 1, 0},
      // NS parts of codes 3 and 4 take NS's column: 15.5 V and 10 ms, 15.0 V and 40 ms.
      {"gal16v8:a+ns+algo=3,a+ns+algo=3", 2, 1, 0},
      {"gal20v8:a+ns+algo=4,-,a+ns+algo=4", 2, 1, 0},
      // NS type 0 takes the "A" parts, in the A order.
      {"gal16v8:a+ns,a+ns", 2, 0, 0},
      // VLSI with an empty socket programs the others.
      {"gal16v8:first,-,first,first", 3, 0, 0},
      // VLSI parts of code 1Ah: no architecture order, so no row written or read.
      {"gal16v8:a,a", 3, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    const bool v16 = std::string(c.chips).rfind("gal16v8", 0) == 0;
    GalRig rig(v16 ? "gal16v8-pld" : "gal20v8-pld", c.chips, c.maker, c.type);
    rig.load(random_fuses(std::size_t(rig.fusecount()), 4));
    ASSERT_EQ(rig.program(14), 0);
    EXPECT_EQ(rig.verify(15), c.verify);
    for (int s = 0; s < 4; ++s) {
      if (!rig.chip(s)) continue;
      EXPECT_GT(rig.chip(s)->pulses(), 0) << s;
      EXPECT_EQ(rig.result_at(15, s) == " OK ", c.verify == 0) << s;
    }
    if (c.verify == 3) {
      EXPECT_EQ(rig.row_text(16, 64, 74), "XOR fuse of");
      EXPECT_EQ(rig.row_text(17, 64, 78), "MACRO CELL NO.1");
    }
  }
}

}  // namespace
