#pragma once
// The engineering-mode menus of the MAX 7000 programs: READ ID., LOOP READ ID., SHORT
// TEST, TEST MODE and (epm7000-cpld) PROG ID.

#include <cstdint>

#include "max7000/module.hpp"
#include "shell/program.hpp"

namespace max7000_family {

// The menu of a main-menu key; false for a key that has none.
bool run_service_menu(shell::Program& program, max7000::Max7000Module& module, std::uint16_t key);

}  // namespace max7000_family
