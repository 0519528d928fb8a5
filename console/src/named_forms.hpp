#pragma once
// The form of a deliverable from difference rows: nothing for a deliverable that no row
// names, else the preset with every row that names it applied in order.

#include <optional>
#include <span>
#include <string_view>

#include "catalog/names.hpp"

namespace console {

template <class Options>
std::optional<Options> named_form(std::span<const catalog::Change<Options>> rows, std::string_view deliverable,
                                  Options form = {}) {
  if (!catalog::apply_changes<Options>(rows, deliverable, form)) return std::nullopt;
  return form;
}

}  // namespace console
