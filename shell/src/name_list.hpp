#pragma once
// Lists of deliverable names in one text, separated by blanks.

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace shell {

inline bool in_name_list(std::string_view names, std::string_view name) {
  std::size_t i = 0;
  while (i < names.size()) {
    const std::size_t end = std::min(names.find(' ', i), names.size());
    if (end > i && names.substr(i, end - i) == name) return true;
    i = end + 1;
  }
  return false;
}

// A row of a per-deliverable table: the deliverables it serves and what it makes for them.
template <class T>
struct NamedRow {
  const char* names;  // separated by blanks
  std::function<T()> make;
};

// What the first row naming name makes (rows of `names` and `make`); nothing when no
// row names it.
template <class Rows>
auto made_for(const Rows& rows, std::string_view name) -> std::optional<decltype(rows.begin()->make())> {
  for (const auto& row : rows)
    if (in_name_list(row.names, name)) return row.make();
  return std::nullopt;
}

}  // namespace shell
