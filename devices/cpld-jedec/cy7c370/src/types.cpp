#include "cy7c370/types.hpp"

#include <algorithm>
#include <array>

namespace cy7c370 {

namespace {

constexpr std::array<Cy37xTypeRow, kTypeCount + 1> kTypes{{
    {"CY7C371", "7C371     ", 72, 86, 192, 506, 2, 1},
    {"CY7C374", "7C374-PL/Q", 78, 86, 489, 28, 8, 4},
    {"CY7C373", "7C374-PL/Q", 78, 86, 466, 28, 4, 3},
    {"CY7C372", "7C371     ", 78, 86, 432, 18, 4, 2},
    {"CY7C375", "7C375-PG/Q", 78, 86, 505, 28, 8, 5},
    {nullptr, nullptr, 0, 0, 0, 0, 0, 0},
}};

constexpr device::MakerEntry<Cy37xTypeRow> kMakers[] = {{"CYPRESS", kTypes}};

}  // namespace

device::TypeTables<Cy37xTypeRow> type_tables() { return device::TypeTables<Cy37xTypeRow>::counted(kMakers, 1); }

const Cy37xTypeRow& type_row(int type) { return kTypes[std::size_t(std::clamp(type, 0, kTypeCount - 1))]; }

Geometry geometry(int type) {
  const Cy37xTypeRow& r = type_row(type);
  return {r.n_rows, r.n_terms, r.n_cfg, r.n_extra, r.n_blocks, r.device_class};
}

}  // namespace cy7c370
