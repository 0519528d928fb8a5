#pragma once
// The 24 pLSI and ispLSI types of plsi-cpld (one maker): the two half-row lengths, the
// rows, the PES/UES bits, the high-voltage flag (ALGO_PLSI), the identification byte,
// the PES device ID, the signature format and the package.

#include <cstdint>

#include "device/type_tables.hpp"

namespace plsi {

struct PlsiTypeRow {
  const char* name;
  std::uint16_t high, low, rows, signature_bits, ALGO_PLSI;
  std::uint8_t identification, device_id;
  std::uint16_t format, package;
};

inline constexpr int kTypeCount = 24;

device::TypeTables<PlsiTypeRow> type_tables();
const PlsiTypeRow& type_row(int type);

inline int row_length(const PlsiTypeRow& r) { return r.high + r.low; }
inline std::uint32_t fuse_count(const PlsiTypeRow& r) { return std::uint32_t(row_length(r)) * r.rows; }

}  // namespace plsi
