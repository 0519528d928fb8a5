#pragma once
// The main-menu texts that follow the selected type (the menu's type class is the type
// number): the auto entry's tail from row 15, column 25, and the S or E line at row 18.

#include <string>

#include "shell/main_menu.hpp"

namespace programs::hc705c_mcu {

bool securable(const shell::MenuState& s);
bool erasable(const shell::MenuState& s);
std::string auto_tail(const shell::MenuState& s);
std::string extra_line(const shell::MenuState& s);

}  // namespace programs::hc705c_mcu
