#pragma once
// Rows of per-deliverable tables that make a value for the deliverables they name.

#include <functional>
#include <optional>
#include <string_view>

#include "catalog/names.hpp"

namespace shell {

// A row of a per-deliverable table: the deliverables it serves and what it makes for them.
template <class T>
struct NamedRow {
  catalog::Names names;
  std::function<T()> make;
};

// What the first row naming name makes; nothing when no row names it.
template <class Rows>
auto made_for(const Rows& rows, std::string_view name) -> std::optional<decltype(rows.begin()->make())> {
  if (const auto* row = catalog::first_row(rows, name)) return row->make();
  return std::nullopt;
}

}  // namespace shell
