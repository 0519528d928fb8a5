#pragma once
// The operation screens over the device module's error kinds.

#include "operations/sets.hpp"

namespace programs::pic16_mcu {

operations::ScreenSet pic16_screens();

}  // namespace programs::pic16_mcu
