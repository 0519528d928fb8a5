#pragma once
// The MACH types: one maker, 23 rows of geometry words, the group each type is
// programmed by, the geometry derived from a row, the fuse numbers of the JEDEC layout,
// and the published IDCODEs.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "device/type_tables.hpp"

namespace mach {

struct MachTypeRow {
  const char* name;
  std::int16_t cols, rows, archfuses, blocks, efuses, ucbits, addrlen, secmode, secframe, series;
};

enum class Group : std::uint8_t { Parallel4, Parallel8, InSystem, Mach435, Mach445, Mach465 };

device::TypeTables<MachTypeRow> type_tables();
const MachTypeRow& type_row(int type);
inline constexpr int kTypeCount = 23;
Group group_of(int type);
// Types 13-16, 21 and 22: listed by number only and never chosen.
bool hidden_type(int type);
const char* adaptor_name(int type);  // "" for types 21 and 22

struct Geometry {
  int cols = 0, rows = 0, archfuses = 0, blocks = 0, efuses = 0, ucbits = 0, addrlen = 0, series = 0;
  std::uint32_t array_fuses = 0;  // cols x rows, the start of a block's architecture area (A)
  std::uint32_t block_size = 0;   // S
  std::uint32_t qf = 0;           // blocks x S
  std::uint32_t total = 0;        // QF + efuses (T)
  std::uint32_t buffer_fuses = 0; // T + ucbits
  bool low_voltage = false;
};
Geometry geometry(int type);

// JEDEC fuse numbers. Series 2 blocks keep rows 126-215 after the first architecture
// half (fuses 8568-8795 of the block) and end with the second half (14916-15143).
std::uint32_t array_fuse(const Geometry& g, int block, int row, int column);
// Architecture fuse k of a block (series 2: k < 228 the first half, else the second).
std::uint32_t arch_fuse(const Geometry& g, int block, int k);
inline constexpr std::uint32_t kSeries2FirstArch = 8568, kSeries2SecondRows = 8796, kSeries2SecondArch = 14916;

// The type's IDCODE patterns; empty where none is stored (always accepted).
std::vector<std::uint32_t> idcodes(int type);
// The whole ID equals one of the patterns (a mix of two patterns' bits is refused).
bool idcode_matches(int type, std::uint32_t id);

}  // namespace mach
