#pragma once
// The screens over the device image a read filled, of hc711g5-mcu, hc705sr3-mcu and
// hc705l-mcu (the program's name unused: they are a ScreenMaker each).

#include <string_view>

#include "operations/sets.hpp"

namespace mcu_eprom_family {

// hc711g5-mcu: a wait before each verify after a program.
operations::ScreenSet hc711g5_screens(std::string_view);
// hc705sr3-mcu: hc711g5-mcu's screens without the wait.
operations::ScreenSet hc705sr3_screens(std::string_view);
// hc705l-mcu: hc705sr3-mcu's screens with the loader download before each program.
operations::ScreenSet hc705l_screens(std::string_view);

}  // namespace mcu_eprom_family
