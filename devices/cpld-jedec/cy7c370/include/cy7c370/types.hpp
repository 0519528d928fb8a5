#pragma once
// The CY7C371, CY7C372, CY7C373, CY7C374 and CY7C375: one maker, five rows of block
// geometry and device class, and the fuse areas a row gives. The buffer holds the
// fuses packed (fuse f: bit f mod 8 of byte f / 8, 1 = programmed) in JEDEC order:
// block by block its array, then its configuration fuses; then the total configuration
// fuses; the user ID byte sits at byte fuses / 8 + 2.

#include <cstdint>

#include "device/type_tables.hpp"

namespace cy7c370 {

struct Cy37xTypeRow {
  const char* name;
  const char* adaptor;
  std::uint16_t n_rows, n_terms, n_cfg, n_extra, n_blocks, device_class;
};

inline constexpr int kTypeCount = 5;

device::TypeTables<Cy37xTypeRow> type_tables();
const Cy37xTypeRow& type_row(int type);

struct Geometry {
  std::uint32_t rows = 0, terms = 0, cfg = 0, extra = 0, blocks = 0;
  int device_class = 1;
  std::uint32_t array() const { return terms * rows; }         // of one block
  std::uint32_t span() const { return array() + cfg; }         // one block
  std::uint32_t total_cfg() const { return blocks * span(); }  // the first total configuration fuse
  std::uint32_t fuses() const { return total_cfg() + extra; }
  std::uint32_t user_id_byte() const { return fuses() / 8 + 2; }
  std::uint32_t bytes() const { return user_id_byte() + 1; }
  // Fuse of product term t, row i of block b.
  std::uint32_t fuse(std::uint32_t b, std::uint32_t t, std::uint32_t i) const { return b * span() + t * rows + i; }
};
Geometry geometry(int type);

}  // namespace cy7c370
