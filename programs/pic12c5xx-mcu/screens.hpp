#pragma once
// The part-choice screens with the configuration steps and the program's result texts.

#include "operations/sets.hpp"

namespace programs::pic12c5xx_mcu {

operations::ScreenSet pic12_screens();

}  // namespace programs::pic12c5xx_mcu
