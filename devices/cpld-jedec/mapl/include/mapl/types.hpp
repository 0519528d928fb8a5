#pragma once
// The MAPL types (maker NS): MAPL 128, MAPL 144 and MAPL 244, each a row of twelve
// counts, and the fuse regions of the character image they give, one after another.

#include <array>
#include <cstdint>

#include "device/type_tables.hpp"

namespace mapl {

struct MaplTypeRow {
  const char* name;
  // W, R, global, architecture, FPLA Ctrl (fuses a row, rows), PAL AND/Ctrl (fuses a
  // row, rows), ILMC, IMUX, PLMC/OLMC, UES.
  std::array<std::uint16_t, 12> w;
};

inline constexpr int kTypeCount = 3;
inline constexpr int kMapl128 = 0, kMapl144 = 1, kMapl244 = 2;
inline constexpr std::uint32_t kImageBytes = 22528;

device::TypeTables<MaplTypeRow> type_tables();
const MaplTypeRow& type_row(int type);

// `rows` rows of `width` fuses from `start` (a one-dimensional region has one row).
struct Region {
  std::uint32_t start = 0;
  int rows = 0, width = 0;
  std::uint32_t size() const { return std::uint32_t(rows) * std::uint32_t(width); }
  std::uint32_t end() const { return start + size(); }
};

struct Regions {
  Region array, global, arch, fpla_ctrl, pal_and, ilmc, imux, plmc, ues;
};
Regions regions(int type);
// The fuses of the JEDEC file: every region but the UES, the UES too on the MAPL 128.
std::uint32_t fuse_count(int type);

}  // namespace mapl
