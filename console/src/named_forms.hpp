#pragma once
// The form of a deliverable from difference rows: nothing for a deliverable that no row
// names, else the preset with every row that names it applied in order.

#include <optional>
#include <span>
#include <string_view>

#include "name_rows.hpp"

namespace console::name_rows {

template <class Options>
std::optional<Options> named_form(std::span<const NameRow<Options>> rows, std::string_view deliverable,
                                  Options form = {}) {
  bool named = false;
  for (const NameRow<Options>& row : rows)
    if (names(row.names, deliverable)) {
      row.apply(form);
      named = true;
    }
  if (!named) return std::nullopt;
  return form;
}

}  // namespace console::name_rows
