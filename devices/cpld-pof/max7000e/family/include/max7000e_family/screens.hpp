#pragma once
// The 7000E operation screens of epm7128e-7160e or epm7192e-7256e.

#include <string_view>

#include "operations/sets.hpp"

namespace max7000e_family {

operations::ScreenSet max7000e_screens(std::string_view deliverable);

}  // namespace max7000e_family
