#pragma once
// The atf22v10-pld makers and types, the fuse-map layouts that a type row and the ISP
// type (the type index remembered for LATTICE) give, the fixed architecture patterns
// of the ATF16V8B mode types and the fuse checksum. The map is one character a fuse in
// JEDEC order, '0' intact and '1' blown.

#include <cstdint>
#include <span>

#include "device/type_tables.hpp"

namespace atf22v10 {

struct TypeRow {
  const char* name;
  int acols, arows, archw, archn, uesfuses, ptdfuses;
  const char* adaptor;
};

inline constexpr int kLattice = 0, kAtmel = 1;
// The ISP types: the ispGDS18 algorithm and layout (0) and the ispGAL22V10's (1).
inline constexpr int kIspGds18 = 0, kIspGal22v10 = 1;

device::TypeTables<TypeRow> type_tables();
// nullptr outside the tables.
const TypeRow* type_row(int maker, int type);

// JEDEC numbers of the sections after the array.
struct Layout {
  TypeRow row;
  int isptype = kIspGal22v10;
  std::uint32_t array_end = 0, arch = 0, ues = 0, ptd = 0, fuse_count = 0;
  std::uint32_t array_fuse(int line, int column) const { return std::uint32_t(line * row.acols + column); }
};
Layout layout(const TypeRow& row, int isptype);

// The ATF16V8B mode types' XOR/UES, AC1, PTD, SYN and AC0 fuses written into the map
// (ATMEL types 6-9; the other types are left alone).
void preset_v8_arch(std::span<std::uint8_t> map, int maker, int type);

}  // namespace atf22v10
