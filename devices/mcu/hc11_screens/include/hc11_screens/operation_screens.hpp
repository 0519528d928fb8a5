#pragma once
// The operation screens of the 68HC11 bootstrap programs.

#include <cstdint>

#include "operations/sets.hpp"

namespace hc11_screens {

// 68hc811-mcu's verify and read tell their results in their own way.
enum class BootScreens : std::uint8_t { Hc711, Hc811 };
operations::ScreenSet boot_screens(BootScreens form);

}  // namespace hc11_screens
