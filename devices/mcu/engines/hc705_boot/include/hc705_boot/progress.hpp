#pragma once
// The address of a program stream shown as "%05lX" at a screen place before it is sent.

#include <cstdint>
#include <functional>

#include "console/console.hpp"

namespace hc705_boot {

std::function<void(std::uint32_t)> address_shower(console::Console& console, int row, int column);

}  // namespace hc705_boot
