#pragma once
// The operation screens of nm95-eeprom: auto, program, read, verify, data protection and
// the display, in the window of rows 12 to 24.

#include "operations/sets.hpp"

namespace programs::nm95_eeprom {

operations::ScreenSet nm95_screens();

}  // namespace programs::nm95_eeprom
