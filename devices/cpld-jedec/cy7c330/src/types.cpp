#include "cy7c330/types.hpp"

#include <algorithm>
#include <array>

namespace cy7c330 {

namespace {

constexpr std::array<Cy33xTypeRow, kTypeCount + 1> kTypes{{
    {"CY7C330", 66, 258, 54, 0},
    {"CY7C331", 62, 192, 30, 0},
    {"CY7C332", 50, 192, 110, 192},
    {"CY7B333B", 50, 146, 80, 0},
    {nullptr, 0, 0, 0, 0},
}};

constexpr device::MakerEntry<Cy33xTypeRow> kMakers[] = {{"CYPRESS", kTypes}};

}  // namespace

device::TypeTables<Cy33xTypeRow> type_tables() { return device::TypeTables<Cy33xTypeRow>::counted(kMakers, 1); }

const Cy33xTypeRow& type_row(int type) { return kTypes[std::size_t(std::clamp(type, 0, kTypeCount - 1))]; }

Kind kind_of(int type) { return Kind(std::clamp(type, 0, kTypeCount - 1)); }

Geometry geometry(int type) {
  const Cy33xTypeRow& r = type_row(type);
  return {r.cols, r.rows, r.archfuses, r.miserbits};
}

}  // namespace cy7c330
