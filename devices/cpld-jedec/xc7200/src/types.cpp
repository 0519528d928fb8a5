#include "xc7200/types.hpp"

#include <array>

namespace xc7200 {

namespace {

using G = Group;
using T = TableId;

constexpr std::array<TypeRow, 16> kXc7200{{
    {"XC7236 (44PIN PLCC) ", 0x4000, G::Xc7236, "XC7236", T::A},
    {"XC7236A (44PIN PLCC)", 0x4000, G::Xc7236, "XC7236", T::A},
    {"XC7354 (68PIN PLCC) ", 0x8000, G::Xc7300, "XC7354-PL68", T::Xc7354},
    {"XC7272 (68PIN PLCC) ", 0x10000, G::Xc7272, "XC7272-PL68", T::B},
    {"XC7272A (68PIN PLCC)", 0x10000, G::Xc7272, "XC7272-PL68", T::B},
    {"XC7272 (84PIN PLCC) ", 0x10000, G::Xc7272, "XC7272-PL84", T::B},
    {"XC7272A (84PIN PLCC)", 0x10000, G::Xc7272, "XC7272-PL84", T::B},
    {"XC7354 (44PIN PLCC) ", 0x8000, G::Xc7300, "XC7354-PL44", T::Xc7354},
    {"XC7336 (44PIN PLCC) ", 0x4000, G::Xc7300, "XC7354-PL44", T::Xc7336},
    {"XC7318 (44PIN PLCC) ", 0x4000, G::Xc7300, "XC7354-PL44", T::Xc7336},
    {"XC7372 (68PIN PLCC) ", 0x8000, G::Xc7300, "XC7372-PL68", T::Xc7372},
    {"XC7336A (44PIN PLCC)", 0x4000, G::Xc7300, "XC7354-PL44", T::Xc7336A},
    {"XC7318A (44PIN PLCC)", 0x4000, G::Xc7300, "XC7354-PL44", T::Xc7336A},
    {"XC7336Q (44PIN PLCC)", 0x4000, G::Xc7300, "XC7354-PL44", T::Xc7336A},
    {"XC7336  (44PIN QFP) ", 0x4000, G::Xc7300, "XC7336-Q", T::Xc7336},
    {nullptr, 0, G::Xc7236, "", T::A},
}};

constexpr std::array<TypeRow, 7> kXc73108{{
    {"XC73108 (PLCC 84)", 0x10000, G::Xc73108, "XC73108-PL84", T::Xc73108},
    {"XC7372  (PLCC 84) ", 0x8000, G::Xc7372OnXc73108, "XC73108-PL84", T::Xc7372},
    {"XC73108 (PGA 144)", 0x10000, G::Xc73108, "XC73108-PG", T::Xc73108},
    {"XC73108 (QFP 160)", 0x10000, G::Xc73108, "XC73108-Q160", T::Xc73108},
    {"XC73108 (QFP 100)", 0x10000, G::Xc73108, "XC73108-Q100", T::Xc73108},
    {"XC7372  (QFP 100) ", 0x8000, G::Xc7372OnXc73108, "XC73108-Q100", T::Xc7372},
    {nullptr, 0, G::Xc73108, "", T::Xc73108},
}};

}  // namespace

std::span<const TypeRow> type_rows(Program program) {
  if (program == Program::Xc73108) return std::span<const TypeRow>(kXc73108).first(6);
  return std::span<const TypeRow>(kXc7200).first(15);
}

device::TypeTables<TypeRow> type_tables(Program program) {
  if (program == Program::Xc73108) return device::TypeTables<TypeRow>::single("XILINX", kXc73108, 6);
  return device::TypeTables<TypeRow>::single("XILINX", kXc7200, 15);
}

const TypeRow& type_row(Program program, int type) {
  const auto rows = type_rows(program);
  return type >= 0 && std::size_t(type) < rows.size() ? rows[std::size_t(type)] : rows[0];
}

}  // namespace xc7200
