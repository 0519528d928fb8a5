#pragma once
// The frame the four-socket PLD gang programs share (gal16v8-pld and its sisters,
// gal22v10-pld): their main menu and keys, with the program's banner and selection by
// its name.

#include <string>

#include "shell/program_profile.hpp"

namespace pld_gang {

shell::ProgramProfile gang_profile(std::string deliverable);

}  // namespace pld_gang
