#pragma once
// The frame the four-socket PLD gang programs share (gal16v8-pld and its sisters,
// gal22v10-pld): their main menu and keys, with the program's banner and selection by
// its name.

#include <string>

#include "shell/program_profile.hpp"

namespace pld_gang {

shell::ProgramProfile gang_profile(std::string deliverable);
// The fuse-map menu of the 16V8 and 20V8 parts: the array, the SYN, AC0, AC1n and XORn
// fuses, the PTD fuses and the UES.
console::fuse::MenuForm gal_v8_fuse_menu(const console::fuse::MenuState& state);

}  // namespace pld_gang
