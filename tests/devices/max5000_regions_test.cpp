// The MAX 5000 parts of classes 7 and 8 (EPM5128A, CY7C342B, EPM5192 with the new ID) on
// their simulated command-register parts: the maps from image bits to the physical
// array, the swap flags, program, read, verify, blank check and security through the
// region shadow, the ID check, a stuck cell's physical column and row.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "max5000_rig.hpp"
#include "max5000/driver.hpp"
#include "max5000/image.hpp"
#include "max5000/region_operations.hpp"
#include "max5000/region_shadow.hpp"
#include "port/port.hpp"
#include "sim/chips/cpld-pof/max5000_command.hpp"
#include "sim/programmer.hpp"

namespace {

using max5000::Cell;
using max5000::Maker;

struct Rig : max5000_rig::Socket<sim::chips::Max5000CommandChip> {
  Rig(Maker maker, int typno, const std::string& chip)
      : Socket(maker, typno, chip, sim::chips::make_max5000_command_chip),
        map(max5000::make_region_map(type.devclass)),
        ops(driver, *map, shadow) {}
  void random_cells(unsigned seed) { Socket::random_cells(seed, true); }
  void set_only(int column, int row, std::uint16_t value) {
    max5000::walk_cells(buffer, [&](const Cell& c) {
      max5000::store_cell(buffer, c, c.column == column && c.row == row ? value : 0);
      return true;
    });
  }
  std::vector<std::uint8_t> image() const {
    const auto b = buffer.bytes(0, max5000::kBufferLength);
    return {b.begin(), b.end()};
  }
  std::unique_ptr<max5000::RegionMap> map;
  std::vector<std::uint8_t> shadow;
  max5000::RegionOperations ops;
};

struct Case {
  Maker maker;
  int typno;
  const char* chip;
};
constexpr Case kParts[] = {{Maker::Altera, 7, "epm5128a"}, {Maker::Cypress, 6, "cy7c342b"}, {Maker::Altera, 8, "epm5192a"}};

// Every image bit under its packet's mask lands on a shadow bit inside its region's mask,
// and no two share one, but the cells of column 322, which share the spare region's
// rows: bit n of each is that region's row n, bit 0.
TEST(Max5000Regions, MapsCoverTheLayoutOneToOne) {
  for (int typno : {7, 8}) {
    SCOPED_TRACE(typno);
    Rig rig(Maker::Altera, typno, "-");
    const max5000::RegionLayout& layout = rig.map->layout();
    const std::size_t spare = rig.map->extended_region();
    std::set<std::pair<std::uint32_t, int>> seen;
    std::size_t bits = 0, unmapped = 0;
    const max5000::SwapFlags none;
    max5000::walk_cells(rig.buffer, [&](const Cell& c) {
      for (int n = 0; n < 16; ++n) {
        if (!(c.mask >> n & 1)) continue;
        const auto at = rig.map->locate(c, n, none);
        if (!at) {
          ++unmapped;
          continue;
        }
        ++bits;
        if (c.column == 322) {
          EXPECT_EQ(at->byte, layout.offset(spare) + std::uint32_t(n));
          EXPECT_EQ(at->bit, 0);
          continue;
        }
        std::size_t region = 0;
        while (region + 1 < layout.regions().size() && layout.offset(region + 1) <= at->byte) ++region;
        EXPECT_NE(region, spare);
        EXPECT_TRUE(layout.regions()[region].mask >> at->bit & 1) << c.column << "." << c.row << " bit " << n;
        EXPECT_TRUE(seen.insert({at->byte, at->bit}).second) << c.column << "." << c.row << " bit " << n;
      }
      return true;
    });
    EXPECT_EQ(unmapped, 0u);
    EXPECT_GT(bits, 100000u);
  }
  // Cell 0.0 bit 0 of the EPM5192: shadow column 0, row 33, bit 0 (region 0, byte 33).
  Rig wide(Maker::Altera, 8, "-");
  const auto at = wide.map->locate(Cell{0, 0, 0x0FFF, 46, true}, 0, max5000::SwapFlags{});
  ASSERT_TRUE(at);
  EXPECT_EQ(at->byte, 33u);
  EXPECT_EQ(at->bit, 0);
  EXPECT_EQ(wide.map->layout().bytes(), 41484u);
  Rig narrow(Maker::Altera, 7, "-");
  EXPECT_EQ(narrow.map->layout().bytes(), 25224u);
}

// A high cell with all twelve bits set gives no flag; with bit 0 clear it sets flag
// [11][0], which moves bit 11 of the low cells in rows 128 and 129 to the partner shadow
// row; rows below 128, odd rows and the skipped rows never consult or set flags.
TEST(Max5000Regions, SwapFlags) {
  Rig rig(Maker::Altera, 8, "-");
  auto flags_for = [&](int column, int row, std::uint16_t value) {
    max5000::walk_cells(rig.buffer, [&](const Cell& c) {
      max5000::store_cell(rig.buffer, c, c.column == column && c.row == row ? value : 0x0FFF);
      return true;
    });
    max5000::SwapFlags flags;
    max5000::derive_swap_flags(rig.buffer, [](const Cell&) { return true; }, [&](const Cell& c) {
      return max5000::cell_value(rig.buffer, c);
    }, flags);
    return flags;
  };
  auto count = [](const max5000::SwapFlags& f) {
    int n = 0;
    for (const auto& row : f.flag)
      for (std::uint8_t v : row) n += v;
    return n;
  };
  // Every other high even cell is 0, so every pair it reaches is flagged; compare with
  // an image of all ones in the high cells.
  max5000::walk_cells(rig.buffer, [&](const Cell& c) {
    max5000::store_cell(rig.buffer, c, c.column >= 448 ? 0x0FFF : 0);
    return true;
  });
  max5000::SwapFlags all_ones;
  max5000::derive_swap_flags(rig.buffer, [](const Cell&) { return true; }, [&](const Cell& c) {
    return max5000::cell_value(rig.buffer, c);
  }, all_ones);
  EXPECT_EQ(count(all_ones), 0);
  max5000::store_cell(rig.buffer, Cell{448, 256, 0x0FFF, 0, true}, 0);
  std::uint32_t at = 0;
  max5000::walk_cells(rig.buffer, [&](const Cell& c) {
    if (c.column == 448 && c.row == 256) at = c.offset;
    return !(c.column == 448 && c.row == 256);
  });
  max5000::store_cell(rig.buffer, Cell{448, 256, 0x0FFF, at, true}, 0x0FFE);
  max5000::SwapFlags one;
  max5000::derive_swap_flags(rig.buffer, [](const Cell&) { return true; }, [&](const Cell& c) {
    return max5000::cell_value(rig.buffer, c);
  }, one);
  EXPECT_EQ(count(one), 1);
  EXPECT_EQ(one.flag[11][0], 1);
  EXPECT_EQ(count(flags_for(448, 257, 0)), 0);  // odd row
  EXPECT_EQ(count(flags_for(448, 272, 0)), 0);  // a skipped row

  const max5000::SwapFlags none;
  for (int row : {128, 129}) {
    const Cell c{0, std::uint16_t(row), 0x0FFF, 0, true};
    const auto plain = rig.map->locate(c, 11, none), swapped = rig.map->locate(c, 11, one);
    ASSERT_TRUE(plain && swapped);
    EXPECT_EQ(swapped->byte, plain->byte ^ 1u) << row;  // rows are the fastest index
    EXPECT_EQ(rig.map->locate(c, 10, one)->byte, rig.map->locate(c, 10, none)->byte);
  }
  const Cell low{0, 0, 0x0FFF, 0, true};
  EXPECT_EQ(rig.map->locate(low, 11, one)->byte, rig.map->locate(low, 11, none)->byte);
}

// Blank check, program, verify, read back into a cleared image, and the blank check of
// the programmed part, on each part.
TEST(Max5000Regions, RoundTrip) {
  for (const Case& k : kParts) {
    SCOPED_TRACE(k.chip);
    Rig rig(k.maker, k.typno, k.chip);
    EXPECT_EQ(rig.ops.blankop(rig.buffer), 0);
    rig.random_cells(7);
    const std::vector<std::uint8_t> image = rig.image();
    ASSERT_EQ(rig.ops.progop(rig.buffer), 0);
    EXPECT_EQ(rig.ops.verifyop(rig.buffer), 0);
    max5000::walk_cells(rig.buffer, [&](const Cell& c) {
      max5000::store_cell(rig.buffer, c, 0);
      return true;
    });
    EXPECT_EQ(rig.ops.readop(rig.buffer), 0);
    EXPECT_EQ(rig.image(), image);
    EXPECT_EQ(rig.ops.blankop(rig.buffer), 22);
    EXPECT_TRUE(rig.idle());
  }
}

// The spare region: an image cell of column 322 with bit 3 programs that region's row
// 3 whatever its row; a part with the row set reads bit 3 into every cell of the column.
TEST(Max5000Regions, SpareRegionColumn322) {
  Rig rig(Maker::Altera, 7, "epm5128a");
  rig.set_only(322, 130, 0x08);
  ASSERT_EQ(rig.ops.progop(rig.buffer), 0);
  EXPECT_EQ(rig.view->extended(96 + 3), 1);
  EXPECT_EQ(rig.view->extended(96 + 2), 0);
  EXPECT_EQ(rig.ops.readop(rig.buffer), 0);
  max5000::walk_cells(rig.buffer, [&](const Cell& c) {
    EXPECT_EQ(max5000::cell_value(rig.buffer, c), c.column == 322 ? 0x08 : 0) << c.column << "." << c.row;
    return true;
  });
  Rig wide(Maker::Altera, 8, "epm5192a");
  wide.view->set_extended(192 + 11, 1);
  EXPECT_EQ(wide.ops.readop(wide.buffer), 0);
  max5000::walk_cells(wide.buffer, [&](const Cell& c) {
    if (c.column == 322) {
      EXPECT_EQ(max5000::cell_value(wide.buffer, c), 0x800);
    }
    return true;
  });
}

// A programmed bit in a cell of the diagonal set does not fail the blank check; the same
// bit one row further does, at that cell's image column and row.
TEST(Max5000Regions, BlankCheckSkipsAndNarrows) {
  for (const Case& k : {kParts[0], kParts[2]}) {
    SCOPED_TRACE(k.chip);
    Rig rig(k.maker, k.typno, k.chip);
    rig.set_only(7, 94, 1);
    ASSERT_EQ(rig.ops.progop(rig.buffer), 0);
    EXPECT_EQ(rig.ops.blankop(rig.buffer), 0);
    rig.set_only(7, 93, 1);
    ASSERT_EQ(rig.ops.progop(rig.buffer), 0);
    EXPECT_EQ(rig.ops.blankop(rig.buffer), 22);
    EXPECT_EQ(rig.ops.err_col(), 7);
    EXPECT_EQ(rig.ops.err_row(), 93);
  }
}

// A stuck physical cell, and a slow one (it would take a second pulse), fail after
// their first pulse with their physical column and row, no further pulse given; the
// verify of that part names the image cell.
TEST(Max5000Regions, FailingCellPhysicalPlace) {
  for (const char* chip : {"epm5128a+stuck=0.33", "epm5128a+slow=0.33"}) {  // image cell 0.0 bit 0
    SCOPED_TRACE(chip);
    Rig rig(Maker::Altera, 7, chip);
    rig.set_only(0, 0, 0x01);
    EXPECT_EQ(rig.ops.progop(rig.buffer), 22);
    EXPECT_EQ(rig.ops.err_col(), 0);
    EXPECT_EQ(rig.ops.err_row(), 33);
    EXPECT_EQ(rig.view->program_pulses(), 1 + 2 * 33);  // the cells before it took two each
    EXPECT_TRUE(rig.idle());
    EXPECT_EQ(rig.ops.verifyop(rig.buffer), 22);
    EXPECT_EQ(rig.ops.err_col(), 0);
    EXPECT_EQ(rig.ops.err_row(), 0);
  }
}

// A cell that reads programmed at the programming level but not at the read-back's
// lower one passes both pulse checks and fails the read-back, at its physical place.
TEST(Max5000Regions, ReadBackAtTheLowerLevel) {
  Rig rig(Maker::Altera, 7, "epm5128a+weak=0.33");
  rig.set_only(0, 0, 0x01);
  EXPECT_EQ(rig.ops.progop(rig.buffer), 22);
  EXPECT_EQ(rig.ops.err_col(), 0);
  EXPECT_EQ(rig.ops.err_row(), 33);
  EXPECT_EQ(rig.view->program_pulses(), 2 * 25224);  // every cell had both its pulses
  EXPECT_EQ(rig.view->cell(0, 33), 0x01);
  EXPECT_TRUE(rig.idle());
  // With a manual Vmarg level the read-back takes it too: at 8.2 V the cell reads back.
  Rig manual(Maker::Altera, 7, "epm5128a+weak=0.33");
  manual.switches.vmarg_default = false;
  manual.switches.vmarg_code = 140;
  manual.set_only(0, 0, 0x01);
  EXPECT_EQ(manual.ops.progop(manual.buffer), 0);
}

// No accepted ID: every operation gives 1 with the part unpowered and the shadow as it
// was; with the check off they go on.
TEST(Max5000Regions, SiliconIdCheck) {
  for (const Case& k : {Case{Maker::Altera, 7, "-"}, Case{Maker::Altera, 7, "epm5128a+id=3"},
                        Case{Maker::Altera, 8, "epm5128a"}, Case{Maker::Altera, 8, "epm5192a+id=2"}}) {
    SCOPED_TRACE(k.chip);
    Rig rig(k.maker, k.typno, k.chip);
    rig.shadow.assign(rig.shadow.size(), 0x5A);
    rig.random_cells(1);
    max5000_rig::expect_no_accepted_id(rig, rig.ops);
    EXPECT_EQ(rig.shadow, std::vector<std::uint8_t>(rig.shadow.size(), 0x5A));
  }
  Rig off(Maker::Altera, 7, "epm5128a+id=3");
  off.switches.check_id_off = true;
  EXPECT_EQ(off.ops.blankop(off.buffer), 0);
  max5000::SiliconId words{};
  EXPECT_EQ(off.driver.power_up_check_id(1, &words), -1);
  EXPECT_EQ(words[0], 'A');
  EXPECT_EQ(words[8], 3);
}

// The security fuse: bit 1 of extended cell 253 (EPM5128A) or 506 (EPM5192).
TEST(Max5000Regions, SecurityFuse) {
  Rig narrow(Maker::Altera, 7, "epm5128a");
  EXPECT_EQ(narrow.ops.securityop(), 0);
  EXPECT_TRUE(narrow.view->secured());
  EXPECT_EQ(narrow.view->extended(253), 0x02);
  Rig wide(Maker::Cypress, 6, "cy7c342b");
  EXPECT_EQ(wide.ops.securityop(), 0);
  EXPECT_TRUE(wide.view->secured());
  Rig big(Maker::Altera, 8, "epm5192a");
  EXPECT_EQ(big.ops.securityop(), 0);
  EXPECT_EQ(big.view->extended(506), 0x02);
  EXPECT_TRUE(big.idle());
}

// Programming starts from the part in the socket, not from what the shadow held; with
// the zone set only the zone's cells are merged, read or compared.
TEST(Max5000Regions, ShadowStartsFromThePartAndTheZone) {
  Rig rig(Maker::Altera, 7, "epm5128a");
  rig.shadow.assign(rig.shadow.size(), 0xFF);  // another part's bits
  rig.set_only(0, 0, 0x01);
  ASSERT_EQ(rig.ops.progop(rig.buffer), 0);
  EXPECT_EQ(rig.view->cell(0, 33), 0x01);
  EXPECT_EQ(rig.view->cell(0, 34), 0);

  Rig zoned(Maker::Altera, 8, "epm5192a");
  zoned.random_cells(5);
  zoned.ops.zone = max5000::CellZone{46, 100};
  ASSERT_EQ(zoned.ops.progop(zoned.buffer), 0);
  EXPECT_EQ(zoned.ops.verifyop(zoned.buffer), 0);  // only the zone compared
  zoned.ops.zone.reset();
  EXPECT_EQ(zoned.ops.verifyop(zoned.buffer), 22);
  EXPECT_EQ(zoned.ops.err_col(), 0);
  EXPECT_EQ(zoned.ops.err_row(), 19);  // the first cell past offset 100 (two bytes a cell)
}

}  // namespace
