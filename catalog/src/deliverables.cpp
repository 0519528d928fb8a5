#include "catalog/deliverables.hpp"

namespace catalog {

std::span<const std::string_view> deliverable_names() { return kDeliverables; }

bool is_deliverable(std::string_view name) { return is_listed_deliverable(name); }

}  // namespace catalog
