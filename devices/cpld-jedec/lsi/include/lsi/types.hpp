#pragma once
// The three programs' pLSI/ispLSI pairs: one maker, LATTICE; type 0 the high-voltage
// pLSI, type 1 its ispLSI twin; the geometry of a row and the identification the pair
// answers with.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "device/type_tables.hpp"

namespace lsi {

struct LsiTypeRow {
  const char* name;
  std::uint16_t high, low, rows;
};

inline constexpr int kPlsi = 0, kIspLsi = 1;

struct LsiProgram {
  const char* deliverable;
  LsiTypeRow types[3];  // the pair and the closing row
  std::uint8_t identification, device_id;
  // Raised by the power-downs before the supply goes: pin 21, or lsi3000-cpld's pins 5 and 36.
  std::array<int, 2> held_high_pins;
};

// Nothing for a deliverable of another family.
const LsiProgram* lsi_program(std::string_view deliverable);
device::TypeTables<LsiTypeRow> type_tables(const LsiProgram& program);
const LsiTypeRow& type_row(const LsiProgram& program, int type);

// A type's fuse geometry: fuse n = row x row length + column.
struct Geometry {
  int high = 0, low = 0, rows = 0;
  int length() const { return high + low; }
  std::uint32_t fuses() const { return std::uint32_t(length()) * std::uint32_t(rows); }
};
Geometry geometry(const LsiTypeRow& row);

}  // namespace lsi
