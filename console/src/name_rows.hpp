#pragma once
// Difference tables whose rows name their deliverables in one space-separated list and
// change an options struct for each of them, applied in order over a preset.

#include <span>
#include <string_view>
#include <vector>

namespace console::name_rows {

template <class Options>
struct NameRow {
  std::string_view names;
  void (*apply)(Options&);
};

// Whether the space-separated list names the deliverable.
constexpr bool names(std::string_view list, std::string_view name) {
  while (!list.empty()) {
    const auto space = list.find(' ');
    if (list.substr(0, space) == name) return true;
    if (space == std::string_view::npos) break;
    list.remove_prefix(space + 1);
  }
  return false;
}

template <class Options>
void apply_rows(std::span<const NameRow<Options>> rows, std::string_view deliverable, Options& options) {
  for (const NameRow<Options>& row : rows)
    if (names(row.names, deliverable)) row.apply(options);
}

// Every name the rows mention (for the check that each is a deliverable).
template <class Options>
std::vector<std::string_view> row_names(std::span<const NameRow<Options>> rows) {
  std::vector<std::string_view> all;
  for (const NameRow<Options>& row : rows) {
    std::string_view list = row.names;
    while (!list.empty()) {
      const auto space = list.find(' ');
      all.push_back(list.substr(0, space));
      if (space == std::string_view::npos) break;
      list.remove_prefix(space + 1);
    }
  }
  return all;
}

}  // namespace console::name_rows
