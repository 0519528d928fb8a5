#pragma once
// Building blocks of the programs' main menus and screens.

#include <string_view>
#include <vector>

#include "shell/main_menu.hpp"
#include "shell/main_screen.hpp"

namespace shell {

// The common command of a key: 1 DOS shell ... 9 buffer structure, the operation
// letters, M, T, Z, S, Q.
MenuAction common_action(char key);
// One table row per key of the text, each with its common action.
std::vector<MenuKey> common_keys(std::string_view keys);

// The lines of keys 1 to 7 ("1. DOS SHELL" to "6. Display loaded file history", key 7
// beside key 4), one a row from first_row.
std::vector<MenuLine> file_command_lines(int first_row, std::string_view load_line = "2. Load BIN or HEX file to buffer");

// The operation lines of the small MCU programs from first_row: T and Z, B and D, P and
// the auto line, R and V, then the compare line.
std::vector<MenuLine> zone_operation_lines(int first_row, std::string_view auto_line, std::string_view compare_line);

// The main menu of the small-frame EPROM-style MCU programs (upd71p301-mcu and the
// programs on its screens): the file lines from row 4, the zone and operation lines from
// row 11, Q at row 17.
void small_mcu_menu(MainMenu& menu);

// Conditions.
bool rom_type_0_or_2(const MenuState& s);
bool card_address_free(const MenuState& s);  // MachineType is not 1

// 7Fh over the screen, 7Eh over the banner, 3Fh over the menu area from the heading
// row, 1Fh over the prompt row.
std::vector<ColourRegion> main_screen_colours(int menu_top_row);

inline constexpr const char* kMenuRule = "--------------------------------------";

// The main menu of the gang PLD programs (the V8 and PEEL programs): the file keys,
// type and maker, the operation keys with the program's auto line, erase, security.
MainMenu pld_gang_menu(std::string_view auto_line);
// The main menu of the bipolar fuse-link programs: the gang menu without erase; the
// whole screen drawn again after 1, 2, 4, 7 and D, and T where `redraw_after_type`.
MainMenu fuse_link_menu(bool redraw_after_type = false);
// The main menu of the single-socket JEDEC CPLD programs with an erase key and the
// internal menu: the file keys with the program's save line, T, the operation keys with
// its auto line, security and erase; the whole screen drawn again after 1, 2, 4, 7 and
// D, and T where `redraw_after_type`.
MainMenu jedec_cpld_menu(std::string_view save_line, std::string_view auto_line, bool redraw_after_type);

// The main menu of the large POF programs: keys 1 to 5 from row 5 (7 beside 4), the
// program's lines below them, Q at row 21; the program's keys of the common actions and
// its device commands, which like Z and O's loop verify want the service flag that U, I,
// u sets; 7 and Ctrl-Q, which quits keeping the settings.
MainMenu pof_service_menu(const std::vector<MenuLine>& program_lines, std::string_view common,
                          std::string_view device_commands, std::string redraw_after);

}  // namespace shell
