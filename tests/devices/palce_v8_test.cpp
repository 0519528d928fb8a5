// The PALCE16V8/20V8 gang operations through the simulator: round trips with fuse maps
// jedutil wrote, the per-socket supply by algorithm byte, refused sockets, the rows'
// bit orders, and failing, secured and erased parts.

#include <gtest/gtest.h>

#include "gal_rig.hpp"

namespace {

using gal_test::PalceRig;
using gal_test::random_fuses;

// 64 product terms by 32 or 40 input lines, plus 146 further fuses: 2048 + 146 = 2194 and 2560 +
// 146 = 2706.
constexpr int k16Fuses = 2194, k20Fuses = 2706;

TEST(PalceV8, ProgramVerifyReadBackAndBlankCheckOnFourSockets) {
  struct Case {
    const char* deliverable;
    const char* chips;
    int type, fuses;
    const char* algo;
  } cases[] = {{"palce16v8-pld", "palce16v8:h,h,h,h", 0, k16Fuses, "Algo=1"},
               {"palce16v8-pld", "palce16v8:z,z,z,z", 1, k16Fuses, "Algo=3"},
               {"palce20v8-pld", "palce20v8:h,h,h,h", 0, k20Fuses, "Algo=80"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    PalceRig rig(c.deliverable, c.chips, c.type);
    // The argument is the screen row that takes the results, so result_at(14, s) below reads what
    // program(14) wrote.
    EXPECT_EQ(rig.blank(14), 0) << "new parts are blank";
    const std::vector<bool> fuses = random_fuses(std::size_t(c.fuses), 11);
    rig.load(fuses);
    ASSERT_EQ(rig.image(rig.buffer, 0), PalceRig::chars(fuses));

    EXPECT_EQ(rig.program(14), 0);
    for (int s = 0; s < 4; ++s) {
      // Sockets lie 17 columns apart from right to left: socket 0 starts at column 66, socket 3 at
      // 15. The end column is inclusive, hence 65 plus the length: "Algo=1" fills 66 to 71.
      EXPECT_EQ(rig.row_text(13, 66 - 17 * s, 65 - 17 * s + int(std::string(c.algo).size())), c.algo) << s;
      EXPECT_EQ(rig.result_at(14, s), " OK ") << s;
    }
    EXPECT_EQ(rig.verify(15), 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.result_at(15, s), " OK ") << s;

    const std::string loaded = rig.image(rig.buffer, 0);
    // Wiping the buffer first means that a match after read can only have come from the parts.
    rig.buffer.fill('0');
    EXPECT_EQ(rig.read(), 0);
    EXPECT_EQ(rig.image(rig.buffer, 0), loaded);
    EXPECT_EQ(rig.blank(16), 3) << "programmed parts are not blank";
  }
}

TEST(PalceV8, TheZPartsProductTermRowMarksEveryTermWithAnIntactFuse) {
  PalceRig rig("palce16v8-pld", "palce16v8:z", 1);
  std::vector<bool> fuses(k16Fuses, false);
  // This is fuse 163, the only true entry of the map. The loop below checks all 64 cells of row
  // 57, so a mark on a wrong term fails as well as a missing one.
  fuses[5 * 32 + 3] = true;  // product term 5, input line 3
  rig.load(fuses);
  EXPECT_EQ(rig.program(14), 0);
  for (int p = 0; p < 64; ++p) EXPECT_EQ(rig.chip(0)->cell(57, p), p == 5) << p;
}

TEST(PalceV8, EachSocketTakesVopOrVhhByItsAlgorithmByteInOneRun) {
  // A VHH part given the Vop level, or a Vop part the VHH level, breaks its rules or
  // stays unprogrammed; the rig fails on either.
  PalceRig rig("palce16v8-pld", "palce16v8:h,h+algo=2,-,h+algo=2");
  rig.load(random_fuses(k16Fuses, 3));
  EXPECT_EQ(rig.program(14), 0);
  EXPECT_EQ(rig.row_text(13, 66, 71), "Algo=1");
  EXPECT_EQ(rig.row_text(13, 49, 54), "Algo=2");
  EXPECT_EQ(rig.verify(15), 0);
  // Socket 2 is empty and therefore not asked for a result.
  for (int s : {0, 1, 3}) EXPECT_EQ(rig.result_at(15, s), " OK ") << s;
  // The sum is 39, with the 32 lines, UES and PTD making up the 34. It is taken after verify, so
  // verify must add no pulse.
  EXPECT_EQ(rig.chip(0)->pulses(), 1 + 34 + 4) << "erase, 32 lines, UES, PTD, the four architecture rows";
}

// A refused socket does not stop the run: program still returns 0 while another socket is
// accepted, and 2 when none is. An empty socket counts as refused and shows the same message, but
// has no chip whose pulses could be checked.
TEST(PalceV8, RefusedSocketsShowDeviceErrorAndTakeNoProgrammingLevel) {
  struct Case {
    const char* deliverable;
    const char* chips;
    int type;
    std::vector<int> refused;
    int result;
  } cases[] = {
      {"palce16v8-pld", "palce16v8:z,h+algo=2,z,-", 1, {1, 3}, 0},  // the Z type takes 3 or 7 only
      {"palce16v8-pld", "palce16v8:h,h+id=05,h+algo=3,h", 0, {1, 2}, 0},
      {"palce20v8-pld", "palce20v8:h,h+algo=1,h,h+algo=2", 0, {1}, 0},
      {"palce16v8-pld", "palce16v8:-", 0, {0, 1, 2, 3}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    PalceRig rig(c.deliverable, c.chips, c.type);
    rig.load(random_fuses(std::size_t(rig.fusecount()), 5));
    EXPECT_EQ(rig.program(14), c.result);
    for (int s : c.refused) {
      // "Device error" is 12 characters, so socket 1 shows it in columns 47 to 58.
      EXPECT_EQ(rig.row_text(13, 64 - 17 * s, 75 - 17 * s), "Device error") << s;
      EXPECT_EQ(rig.attribute(13, 64 - 17 * s), 0x4F);
      EXPECT_EQ(rig.result_at(14, s), "    ") << s;
      if (rig.chip(s)) { EXPECT_EQ(rig.chip(s)->pulses(), 0) << "refused socket " << s << " was programmed"; }
    }
  }
}

TEST(PalceV8, RowsCarryTheirBitsInShiftOrder) {
  // No part is needed here, because row_bits builds a row from the layout and the work buffer
  // alone.
  PalceRig rig("palce16v8-pld", "palce16v8:-");
  const gal16v8::FuseLayout f = rig.module->layout();
  rig.work.fill('1');
  // Fuse 7 of the XOR group has to come out as the first character, which shows that the highest
  // number is shifted first.
  rig.work.WriteToBuffer('0', std::uint32_t(f.xorbase + 7));
  const auto xor_row = palce_v8::row_bits(f, palce_v8::kXorRow, rig.work);
  EXPECT_EQ(std::string(xor_row.begin(), xor_row.end()), "0" + std::string(63, '1')) << "only XOR(7) is '0'";
  const auto security = palce_v8::row_bits(f, palce_v8::kSecurityRow, rig.work);
  // Counted from the highest cell down, the '0' after 56 ones is cell 7 (63 - 56).
  EXPECT_EQ(std::string(security.begin(), security.end()), std::string(56, '1') + "0" + std::string(7, '1'));
  // Input line 3: product term 63 first; a byte other than '0' is a 1.
  rig.work.fill('0');
  rig.work.WriteToBuffer('x', std::uint32_t(63 * 32 + 3));
  const auto line = palce_v8::row_bits(f, 3, rig.work);
  EXPECT_EQ(std::string(line.begin(), line.end()), "1" + std::string(63, '0'));
}

TEST(PalceV8, AStuckCellFailsItsSocketAlone) {
  PalceRig rig("palce16v8-pld", "palce16v8:h,h+stuck=3.5,h,h");
  std::vector<bool> fuses(k16Fuses, true);
  fuses[5 * 32 + 3] = false;  // product term 5, input line 3: row 3, cell 5
  rig.load(fuses);
  // program returns 0 in spite of the stuck cell; it is verify that finds it and returns 3.
  EXPECT_EQ(rig.program(14), 0);
  EXPECT_EQ(rig.verify(15), 3);
  EXPECT_EQ(rig.result_at(15, 0), " OK ");
  EXPECT_EQ(rig.result_at(15, 2), " OK ");
  EXPECT_EQ(rig.result_at(15, 3), " OK ");
  // A failing socket shows where it failed instead of " OK ", over three rows from the result row
  // down. Socket 1's block starts at column 45.
  EXPECT_EQ(rig.row_text(15, 45, 54), " Error at:");
  EXPECT_EQ(rig.row_text(16, 45, 60), " Product term:05");
  EXPECT_EQ(rig.row_text(17, 45, 60), " Input   line:03");
  EXPECT_EQ(rig.module->driver().sockstat[1], gal16v8::kFailedCompare);
}

TEST(PalceV8, SecurityHidesTheArrayAndEraseClearsEverything) {
  for (const char* deliverable : {"palce16v8-pld", "palce20v8-pld"}) {
    SCOPED_TRACE(deliverable);
    // The first nine characters are the chip model, "palce16v8" or "palce20v8".
    const std::string model = std::string(deliverable).substr(0, 9);
    PalceRig rig(deliverable, model + ":h,h,h,h");
    rig.load(random_fuses(std::size_t(rig.fusecount()), 9));
    EXPECT_EQ(rig.program(14), 0);
    EXPECT_EQ(rig.secure(14), 0);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(rig.result_at(14, s), " OK ") << s;
      EXPECT_TRUE(rig.chip(s)->secured());
    }
    // No read or verify stands between secure and this loop, so it judges what secure itself
    // leaves in work. Only the array is covered, not the fuses behind it.
    for (int n = 0; n < rig.module->layout().array_fuses(); ++n)
      ASSERT_EQ(rig.work.ReadBuffer(std::uint32_t(n)), '1') << "array fuse " << n;
    EXPECT_EQ(rig.verify(15), 3) << "a secured part fails verify";

    EXPECT_EQ(rig.erase(16), 0);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(rig.result_at(16, s), " OK ") << s;
      EXPECT_FALSE(rig.chip(s)->secured());
    }
    // A blank result needs both effects of the erase, since a part that was still secured or still
    // held its map would not pass as new.
    EXPECT_EQ(rig.blank(17), 0);
  }
}

}  // namespace
