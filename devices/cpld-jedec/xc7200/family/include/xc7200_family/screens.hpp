#pragma once
// The operation screens of xc7200-epld, or of xc73108-epld (two planes: five-digit addresses).

#include <string_view>

#include "operations/sets.hpp"

namespace xc7200_family {

operations::ScreenSet xc7200_screens(bool xc73108);

}  // namespace xc7200_family
