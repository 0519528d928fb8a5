#pragma once
// The types of xc7200-epld and xc73108-epld: one maker each, the group that chooses
// every sequence, the adaptor and the class table of each type.

#include <cstdint>
#include <span>

#include "device/type_tables.hpp"
#include "xc7200/class_tables.hpp"

namespace xc7200 {

// XC7236, XC7272 and XC7300 groups of xc7200-epld; the XC73108 adaptor's two kinds.
enum class Group : std::uint8_t { Xc7236, Xc7272, Xc7300, Xc73108, Xc7372OnXc73108 };

struct TypeRow {
  const char* name;
  std::uint32_t size;  // device image bytes (XC73108: words; the buffer holds two planes)
  Group group;
  const char* adaptor;
  TableId table;
};

// Which program's table.
enum class Program : std::uint8_t { Xc7200, Xc73108 };

device::TypeTables<TypeRow> type_tables(Program program);
std::span<const TypeRow> type_rows(Program program);
// The selected row, or the first one for an index outside the table.
const TypeRow& type_row(Program program, int type);

// The XC73108 adaptor's parts keep 12-bit words.
constexpr bool word_part(Group g) { return g == Group::Xc73108; }
constexpr bool on_xc73108_adaptor(Group g) { return g == Group::Xc73108 || g == Group::Xc7372OnXc73108; }

}  // namespace xc7200
