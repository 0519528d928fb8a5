#include "lsi/types.hpp"

#include <algorithm>

namespace lsi {

namespace {

constexpr LsiProgram kPrograms[] = {
    {"lsi1000-cpld", {{.name = "pLSI1016", .high = 80, .low = 80, .rows = 96}, {.name = "ispLSI1016", .high = 80, .low = 80, .rows = 96}, {.name = nullptr, .high = 0, .low = 0, .rows = 0}}, 0x01, 0xC0, {21, 0}},
    {"lsi2000-cpld", {{.name = "pLSI1024", .high = 120, .low = 120, .rows = 102}, {.name = "ispLSI1024", .high = 120, .low = 120, .rows = 102}, {.name = nullptr, .high = 0, .low = 0, .rows = 0}}, 0x02, 0xC3, {21, 0}},
    {"lsi3000-cpld", {{.name = "pLSI1032", .high = 160, .low = 160, .rows = 108}, {.name = "ispLSI1032", .high = 160, .low = 160, .rows = 108}, {.name = nullptr, .high = 0, .low = 0, .rows = 0}}, 0x03, 0xC6, {5, 36}},
};

}  // namespace

const LsiProgram* lsi_program(std::string_view deliverable) {
  for (const LsiProgram& p : kPrograms)
    if (deliverable == p.deliverable) return &p;
  return nullptr;
}

device::TypeTables<LsiTypeRow> type_tables(const LsiProgram& program) {
  const device::MakerEntry<LsiTypeRow> makers[] = {{.name = "LATTICE", .types = program.types}};
  return device::TypeTables<LsiTypeRow>::counted(makers, 1);
}

const LsiTypeRow& type_row(const LsiProgram& program, int type) {
  return program.types[std::clamp(type, 0, 1)];
}

Geometry geometry(const LsiTypeRow& row) { return {row.high, row.low, row.rows}; }

}  // namespace lsi
