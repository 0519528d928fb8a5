#pragma once
// Rules a sound type row keeps beyond the indices it holds: a size its width can have,
// an area inside the part's address space, a level inside the part's limits; and the
// parent row a type group is written from.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "device/type_tables.hpp"

namespace device {

// A row of a type group written once: the parent row under another name.
template <class Row>
constexpr Row named(Row parent, const char* name) {
  parent.name = name;
  return parent;
}

// What a row that breaks the rule is, and the rule.
template <class Row>
struct RowRule {
  const char* broken;
  bool (*holds)(const Row&);
};

// "maker M (NAME) type T (TYPE): BROKEN" for every row that breaks a rule.
template <class Row>
std::vector<std::string> rule_faults(const TypeTables<Row>& tables, std::span<const RowRule<Row>> rules) {
  std::vector<std::string> faults;
  for (int m = 0; m < tables.maker_count(); ++m)
    for (int t = 0; t < tables.type_count(m); ++t)
      for (const RowRule<Row>& rule : rules)
        if (!rule.holds(*tables.row(m, t))) faults.push_back(row_place(tables, m, t) + ": " + rule.broken);
  return faults;
}

// A Vop level code in millivolts: 0.1 V a code, 125 is 12.5 V.
constexpr int vop_mv(unsigned code) { return int(code) * 100; }

// The Vop level of a level table's entry in millivolts; nothing outside the table.
inline std::optional<int> vop_entry_mv(std::span<const std::uint16_t> codes, unsigned index) {
  const std::optional<std::uint16_t> code = table_entry(codes, index);
  if (!code) return std::nullopt;
  return vop_mv(*code);
}

// A programming level a row selects and the most the part may take: `mv_of` gives the
// row's level in millivolts, nothing where the row selects none (an index outside its
// table, which the index rules name).
template <class Row>
struct LevelRule {
  const char* level;
  std::function<std::optional<int>(const Row&)> mv_of;
  int limit_mv;
};

// "12.8 V": millivolts in volts, to the last digit that is not 0 (at least one decimal).
inline std::string volts(int mv) {
  std::string text = std::to_string(mv / 1000) + "." + std::to_string(mv % 1000 / 100);
  if (mv % 100) text += std::to_string(mv % 100 / 10);
  if (mv % 10) text += std::to_string(mv % 10);
  return text + " V";
}

// "maker M (NAME) type T (TYPE): LEVEL X V above the Y V the part takes" for every row
// whose level is above its limit.
template <class Row>
std::vector<std::string> level_faults(const TypeTables<Row>& tables, std::span<const LevelRule<Row>> rules) {
  return placed_faults(tables, [&](int maker, int type) {
    std::vector<std::string> above;
    for (const LevelRule<Row>& rule : rules) {
      const std::optional<int> mv = rule.mv_of(*tables.row(maker, type));
      if (mv && *mv > rule.limit_mv)
        above.push_back(std::string(rule.level) + " " + volts(*mv) + " above the " + volts(rule.limit_mv) + " the part takes");
    }
    return above;
  });
}

// The index faults, then the rule faults.
template <class Row>
std::vector<std::string> row_faults(const TypeTables<Row>& tables, std::span<const IndexRule<Row>> indices,
                                    std::span<const RowRule<Row>> rules) {
  std::vector<std::string> faults = index_faults(tables, indices);
  for (std::string& f : rule_faults(tables, rules)) faults.push_back(std::move(f));
  return faults;
}

// The index faults, the rule faults, then the level faults.
template <class Row>
std::vector<std::string> row_faults(const TypeTables<Row>& tables, std::span<const IndexRule<Row>> indices,
                                    std::span<const RowRule<Row>> rules, std::span<const LevelRule<Row>> levels) {
  std::vector<std::string> faults = row_faults(tables, indices, rules);
  for (std::string& f : level_faults(tables, levels)) faults.push_back(std::move(f));
  return faults;
}

}  // namespace device
