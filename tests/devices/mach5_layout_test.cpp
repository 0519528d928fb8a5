// The MACH 5 tables: geometry by size class, the fuses the parts do not hold and the
// checksum that counts them as 0, the IDCODE patterns, and the column loads checked
// against the simulated part's own cell map, written from the JEDEC numbering.
#include <gtest/gtest.h>

#include <set>

#include "mach5/loads.hpp"
#include "mach5/types.hpp"
#include "sim/chips/cpld-jedec/mach5.hpp"

namespace {

using mach5::FuseBits;
using mach5::Geometry;

TEST(Mach5Types, EachSizeClassHasItsGeometryAndTheLowVoltageTypesOnlyTheirLevel) {
  struct Case {
    int type;
    std::uint32_t total, qf;
    int drlen;
  };
  for (const Case& c : {Case{0, 41473, 41328, 625}, Case{3, 62205, 61988, 946}, Case{7, 82937, 82648, 1250},
                        Case{11, 167401, 166824, 2528}, Case{17, 104029, 103668, 1580}, Case{23, 125049, 124616, 1896}}) {
    const Geometry g = mach5::geometry(c.type);
    EXPECT_EQ(g.fuse_total, c.total) << c.type;
    EXPECT_EQ(g.qf(), c.qf) << c.type;
    EXPECT_EQ(g.drlen, c.drlen) << c.type;
  }
  EXPECT_EQ(mach5::type_tables().type_count(0), 29);
  EXPECT_STREQ(mach5::type_row(28).name, "MACH5LV-384/184");
  EXPECT_EQ(mach5::type_row(14).vcc, 83);
  EXPECT_EQ(mach5::type_row(11).vcc, 125);
  EXPECT_EQ(mach5::geometry(14).fuse_total, mach5::geometry(11).fuse_total);
}

TEST(Mach5Checksum, CountsTheFusesThePartDoesNotHoldAsZero) {
  const Geometry g = mach5::geometry(0);
  std::vector<std::uint8_t> bytes((g.fuse_total + 7) / 8, 0);
  FuseBits f{bytes};
  EXPECT_EQ(mach5::fuse_checksum(g, f), 0u);
  f.set(65, true);
  f.set(g.fuse_total - 1, true);
  f.set(g.electrical_first() - 1, true);  // among the last 256 level-3 fuses
  f.set(g.electrical(20), true);
  EXPECT_EQ(mach5::fuse_checksum(g, f), 0u);
  std::fill(bytes.begin(), bytes.end(), 0);
  for (std::uint32_t n : {0u, 64u, 65u, 4864u, 5068u, 5069u, 40552u, 40559u, 40560u}) f.set(n, true);
  for (int e : {0, 3, 17, 18, 41, 144}) f.set(g.electrical(e), true);
  EXPECT_EQ(mach5::fuse_checksum(g, f) & 0xFFFF, 0x00C6u);
  // The last fuse counts in the 192 and 256 classes.
  const Geometry g1 = mach5::geometry(3);
  std::vector<std::uint8_t> b1((g1.fuse_total + 7) / 8, 0);
  FuseBits f1{b1};
  f1.set(g1.fuse_total - 1, true);
  EXPECT_EQ(mach5::fuse_checksum(g1, f1), 1u << ((g1.fuse_total - 1) % 8));
}

TEST(Mach5Idcode, ComparesThePatternAndTheVoltageBit) {
  struct Case {
    int type;
    std::uint32_t id;
    bool match;
  };
  for (const Case& c : {
           Case{0, 0x07811003, true},
           Case{0, 0x0781F003, true},   // bits 13-15 not compared
           Case{0, 0x07841003, false},  // a MACH5-256
           Case{0, 0x07810003, false},  // bit 12 is part of the pattern
           Case{11, 0x07871003, true},
           Case{11, 0x07870003, false},  // a 3.3 V part for a 5 V type
           Case{14, 0x07870003, true},
           Case{14, 0x07871003, false},
           Case{17, 0x07851003, true},
           Case{23, 0x07861003, true},
       })
    EXPECT_EQ(mach5::idcode_matches(c.type, c.id), c.match) << c.type << " " << std::hex << c.id;
}

mach5::LoadCell cell(const mach5::LoadPlan& plan, int load, int position) {
  return plan.loads[std::size_t(load)].cells[std::size_t(position)];
}

TEST(Mach5Loads, PlaceTheFusesAtTheirDataRegisterPositions) {
  const mach5::LoadPlan& p0 = mach5::class_plan(0);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(cell(p0, 0, i), mach5::kFixedOne);
  EXPECT_EQ(cell(p0, 0, 17), 35483);
  EXPECT_EQ(cell(p0, 0, 18), 35547);
  EXPECT_EQ(cell(p0, 0, 19), 20404);
  for (int j = 0; j < 73; ++j) EXPECT_EQ(cell(p0, 0, 20 + j), 35675 + 64 * j);
  EXPECT_EQ(cell(p0, 0, 549), 0);
  EXPECT_EQ(cell(p0, 0, 550), 64);
  EXPECT_EQ(cell(p0, 0, 551), 15335);
  EXPECT_EQ(cell(p0, 0, 552), 192);
  EXPECT_EQ(cell(p0, 1, 18), mach5::kFixedOne);
  EXPECT_EQ(cell(p0, 1, 17), 35484);
  EXPECT_EQ(cell(p0, 65, 21), mach5::inverted(41329));
  EXPECT_EQ(cell(p0, 65, 28), mach5::inverted(41328));
  const mach5::LoadPlan& p3 = mach5::class_plan(3);
  EXPECT_EQ(cell(p3, 64, 16), mach5::inverted(166825));
  EXPECT_EQ(cell(p3, 64, 15), 162195);
  // Class 0 reads its single level-3 loads in the column order 8, 10, 12, 14, 20, 22, 16, 18.
  std::vector<int> columns;
  for (std::size_t i = 77; i < 85; ++i) columns.push_back(p0.loads[std::size_t(p0.read_order[i])].column);
  EXPECT_EQ(columns, (std::vector<int>{8, 10, 12, 14, 20, 22, 16, 18}));
}

// Every held fuse is in exactly one load, at the cell the part keeps it in; the fuses
// the part does not hold are in none.
TEST(Mach5Loads, AgreeWithThePartsCellMapForEverySizeClass) {
  for (const char* name : {"mach5-128", "mach5-192", "mach5-256", "mach5-512", "mach5-320", "mach5-384"}) {
    SCOPED_TRACE(name);
    const sim::chips::Mach5Kind& kind = *sim::chips::mach5_kind(name);
    const Geometry g = mach5::class_geometry(kind.sizeclass);
    ASSERT_EQ(kind.fuse_total(), g.fuse_total);
    std::vector<int> seen(g.fuse_total, 0);
    std::set<std::pair<int, int>> cells;
    for (const mach5::Load& load : mach5::class_plan(kind.sizeclass).loads) {
      ASSERT_EQ(int(load.cells.size()), g.drlen);
      for (int p = 0; p < g.drlen; ++p) {
        const mach5::LoadCell c = load.cells[std::size_t(p)];
        if (c == mach5::kFixedOne) continue;
        const std::uint32_t f = mach5::cell_fuse(c);
        ASSERT_LT(f, g.fuse_total);
        ++seen[f];
        const auto at = sim::chips::mach5_cell_of(kind, f);
        ASSERT_TRUE(at) << "fuse " << f;
        EXPECT_EQ(at->column, load.column) << "fuse " << f;
        EXPECT_EQ(at->position, p) << "fuse " << f;
        EXPECT_EQ(at->inverted, mach5::is_inverted(c)) << "fuse " << f;
        EXPECT_TRUE(cells.insert({load.column, p}).second) << "cell " << load.column << "." << p;
      }
    }
    for (std::uint32_t f = 0; f < g.fuse_total; ++f) {
      ASSERT_EQ(seen[f], mach5::excluded(g, f) ? 0 : 1) << "fuse " << f;
      ASSERT_EQ(sim::chips::mach5_cell_of(kind, f).has_value(), !mach5::excluded(g, f)) << "fuse " << f;
    }
  }
}

}  // namespace
