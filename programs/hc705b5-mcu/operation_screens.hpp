#pragma once
// The operation screens: the load step before each operation of the loader-memory
// types, and AUTO.

#include "operations/sets.hpp"

namespace programs::hc705b5_mcu {

operations::ScreenSet hc705b5_screens();

}  // namespace programs::hc705b5_mcu
