#pragma once
// The CY7C330, CY7C331, CY7C332 and CY7B333B: one maker, four rows of the fuse-map
// geometry, and the fuse areas a row gives. The buffer holds one character a fuse
// ('0' intact, '1' programmed) in JEDEC order: the array row by row, then the
// architecture fuses, then (CY7C332) the miser bits.

#include <cstdint>

#include "device/type_tables.hpp"

namespace cy7c330 {

enum class Kind : std::uint8_t { Cy7c330, Cy7c331, Cy7c332, Cy7b333b };

struct Cy33xTypeRow {
  const char* name;
  std::uint16_t cols, rows, archfuses, miserbits;
};

inline constexpr int kTypeCount = 4;

device::TypeTables<Cy33xTypeRow> type_tables();
const Cy33xTypeRow& type_row(int type);
Kind kind_of(int type);

struct Geometry {
  std::uint32_t cols = 0, rows = 0, archfuses = 0, miserbits = 0;
  std::uint32_t array() const { return cols * rows; }   // the first architecture fuse
  std::uint32_t miser() const { return array() + archfuses; }
  std::uint32_t total() const { return miser() + miserbits; }
};
Geometry geometry(int type);

inline constexpr char kIntact = '0', kBlown = '1';

}  // namespace cy7c330
