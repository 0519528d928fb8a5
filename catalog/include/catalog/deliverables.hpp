#pragma once
// The suite's deliverables by name, and the lookup of rows of per-deliverable tables.

#include <algorithm>
#include <span>
#include <string_view>

#include "catalog/names.hpp"

namespace catalog {

// All 103 deliverable names, in the suite's order.
std::span<const std::string_view> deliverable_names();
bool is_deliverable(std::string_view name);

// The row of a table keyed by its `deliverable` field, or nullptr.
template <class Row>
const Row* find_deliverable_row(std::span<const Row> rows, std::string_view deliverable) {
  auto row = std::find_if(rows.begin(), rows.end(),
                          [&](const Row& r) { return r.deliverable == deliverable; });
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace catalog
