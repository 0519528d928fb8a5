#pragma once
// Key I of cy7c27x-prom: the control word at buffer offsets size and size + 1.

#include <functional>

#include "cy7c27x/module.hpp"
#include "operations/desk.hpp"

namespace cy7c27x_family {

void control_word_menu(operations::Desk& desk, cy7c27x::Cy7c27xModule& module, const std::function<void()>& redraw_zone);

}  // namespace cy7c27x_family
