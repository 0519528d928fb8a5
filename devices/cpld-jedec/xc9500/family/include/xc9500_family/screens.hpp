#pragma once
// The operation screens of cpld-xc9500 (its AUTO and SECURITY are the module's own).

#include <string_view>

#include "operations/sets.hpp"

namespace xc9500_family {

operations::ScreenSet xc9500_screens();

}  // namespace xc9500_family
