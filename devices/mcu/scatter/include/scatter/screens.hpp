#pragma once
// The scatter-socket programs' screens (each a ScreenMaker; the name is unused).

#include <string_view>

#include "operations/sets.hpp"

namespace scatter {

// tms320e-dsp: the POF set with its protect-bit screen.
operations::ScreenSet tms320e_screens(std::string_view);
// h8-otp-mcu: the MCU set with its AUTO, SECURITY SET and EEPROM Erase screens.
operations::ScreenSet h8_screens(std::string_view);

}  // namespace scatter
