#pragma once
// The prompt-frame operation screens of the classic EPLD programs, with the program's
// reporter and work-buffer copies; a name without a form of its own takes the plain one.

#include <string_view>

#include "operations/sets.hpp"

namespace epld_family {

operations::ScreenSet epld_screens(std::string_view deliverable);

}  // namespace epld_family
