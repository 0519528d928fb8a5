#include "cy7c330/types.hpp"

#include <algorithm>
#include <array>

namespace cy7c330 {

namespace {

constexpr std::array<Cy33xTypeRow, kTypeCount + 1> kTypes{{
    {.name = "CY7C330", .cols = 66, .rows = 258, .archfuses = 54, .miserbits = 0},
    {.name = "CY7C331", .cols = 62, .rows = 192, .archfuses = 30, .miserbits = 0},
    {.name = "CY7C332", .cols = 50, .rows = 192, .archfuses = 110, .miserbits = 192},
    {.name = "CY7B333B", .cols = 50, .rows = 146, .archfuses = 80, .miserbits = 0},
    {.name = nullptr, .cols = 0, .rows = 0, .archfuses = 0, .miserbits = 0},
}};

constexpr device::MakerEntry<Cy33xTypeRow> kMakers[] = {{.name = "CYPRESS", .types = kTypes}};

}  // namespace

device::TypeTables<Cy33xTypeRow> type_tables() { return device::TypeTables<Cy33xTypeRow>::counted(kMakers, 1); }

const Cy33xTypeRow& type_row(int type) { return kTypes[std::size_t(std::clamp(type, 0, kTypeCount - 1))]; }

Kind kind_of(int type) { return Kind(std::clamp(type, 0, kTypeCount - 1)); }

Geometry geometry(int type) {
  const Cy33xTypeRow& r = type_row(type);
  return {r.cols, r.rows, r.archfuses, r.miserbits};
}

}  // namespace cy7c330
