#include "cy7c370/types.hpp"

#include <algorithm>
#include <array>

namespace cy7c370 {

namespace {

constexpr std::array<Cy37xTypeRow, kTypeCount + 1> kTypes{{
    {.name = "CY7C371", .adaptor = "7C371     ", .n_rows = 72, .n_terms = 86, .n_cfg = 192, .n_extra = 506, .n_blocks = 2, .device_class = 1},
    {.name = "CY7C374", .adaptor = "7C374-PL/Q", .n_rows = 78, .n_terms = 86, .n_cfg = 489, .n_extra = 28, .n_blocks = 8, .device_class = 4},
    {.name = "CY7C373", .adaptor = "7C374-PL/Q", .n_rows = 78, .n_terms = 86, .n_cfg = 466, .n_extra = 28, .n_blocks = 4, .device_class = 3},
    {.name = "CY7C372", .adaptor = "7C371     ", .n_rows = 78, .n_terms = 86, .n_cfg = 432, .n_extra = 18, .n_blocks = 4, .device_class = 2},
    {.name = "CY7C375", .adaptor = "7C375-PG/Q", .n_rows = 78, .n_terms = 86, .n_cfg = 505, .n_extra = 28, .n_blocks = 8, .device_class = 5},
    {.name = nullptr, .adaptor = nullptr, .n_rows = 0, .n_terms = 0, .n_cfg = 0, .n_extra = 0, .n_blocks = 0, .device_class = 0},
}};

constexpr device::MakerEntry<Cy37xTypeRow> kMakers[] = {{.name = "CYPRESS", .types = kTypes}};

}  // namespace

device::TypeTables<Cy37xTypeRow> type_tables() { return device::TypeTables<Cy37xTypeRow>::counted(kMakers, 1); }

const Cy37xTypeRow& type_row(int type) { return kTypes[std::size_t(std::clamp(type, 0, kTypeCount - 1))]; }

Geometry geometry(int type) {
  const Cy37xTypeRow& r = type_row(type);
  return {r.n_rows, r.n_terms, r.n_cfg, r.n_extra, r.n_blocks, r.device_class};
}

}  // namespace cy7c370
