#include "lsi/types.hpp"

#include <algorithm>

namespace lsi {

namespace {

constexpr LsiProgram kPrograms[] = {
    {"lsi1000-cpld", {{"pLSI1016", 80, 80, 96}, {"ispLSI1016", 80, 80, 96}, {nullptr, 0, 0, 0}}, 0x01, 0xC0, {21, 0}},
    {"lsi2000-cpld", {{"pLSI1024", 120, 120, 102}, {"ispLSI1024", 120, 120, 102}, {nullptr, 0, 0, 0}}, 0x02, 0xC3, {21, 0}},
    {"lsi3000-cpld", {{"pLSI1032", 160, 160, 108}, {"ispLSI1032", 160, 160, 108}, {nullptr, 0, 0, 0}}, 0x03, 0xC6, {5, 36}},
};

}  // namespace

const LsiProgram* lsi_program(std::string_view deliverable) {
  for (const LsiProgram& p : kPrograms)
    if (deliverable == p.deliverable) return &p;
  return nullptr;
}

device::TypeTables<LsiTypeRow> type_tables(const LsiProgram& program) {
  const device::MakerEntry<LsiTypeRow> makers[] = {{"LATTICE", program.types}};
  return device::TypeTables<LsiTypeRow>::counted(makers, 1);
}

const LsiTypeRow& type_row(const LsiProgram& program, int type) {
  return program.types[std::clamp(type, 0, 1)];
}

Geometry geometry(const LsiTypeRow& row) { return {row.high, row.low, row.rows}; }

}  // namespace lsi
