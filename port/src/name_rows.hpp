#pragma once
// Tables whose rows name their deliverables in one space-separated list.

#include <iterator>
#include <string_view>

namespace port::detail {

// Whether the space-separated list names the deliverable.
constexpr bool names(std::string_view list, std::string_view name) {
  while (!list.empty()) {
    auto space = list.find(' ');
    auto word = list.substr(0, space);
    if (word == name) return true;
    if (space == std::string_view::npos) break;
    list.remove_prefix(space + 1);
  }
  return false;
}

// The first row whose list names the deliverable, or nullptr.
template <class Rows>
auto find_row(const Rows& rows, std::string_view name) -> decltype(&*std::begin(rows)) {
  for (const auto& row : rows)
    if (names(row.deliverables, name)) return &row;
  return nullptr;
}

}  // namespace port::detail
