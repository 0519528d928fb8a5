#pragma once
// The type row of a fuse-link program: the type name and its array.

#include <cstdint>

namespace fuselink {

struct LinkTypeRow {
  const char* name;
  int columns;  // input lines: fuses of one product-term row
  int rows;     // product terms
  std::uint32_t fuses() const { return std::uint32_t(columns * rows); }
};

}  // namespace fuselink
