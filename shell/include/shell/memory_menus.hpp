#pragma once
// The main menu of the large-frame memory programs whose compare shares a line with the
// target zone (x2212-novram, cdp18u42-prom).

#include <string_view>

#include "shell/main_menu.hpp"

namespace shell {

// The file commands from row 5, T and M, B and D, P and A, R and V, C and Z from row 12,
// Q at row 18; Ctrl-Q and the service sequence.
void compare_zone_menu(MainMenu& menu, std::string_view load_line, std::string_view redraw_after);

}  // namespace shell
