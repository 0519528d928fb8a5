#pragma once
// What --help tells of a program beyond its profile, asked of its family.

#include <string_view>

#include "programs/family_frame.hpp"
#include "shell/command_line.hpp"

namespace programs {

// The serial line it reads, and the chip models DEVPROG_SIM_CHIP takes for it with the
// shared faults they take: each model name the family makes a part of (the program's
// stem and its type names in lower case, cut at "/" or "("), each fault the first
// model takes.
shell::HelpFacts help_facts(Family& family, std::string_view deliverable);

}  // namespace programs
