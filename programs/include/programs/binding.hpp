#pragma once
// The one generic bind: installs on a program run the frame's menus and what the
// program's family offers.

#include <memory>

#include "programs/family.hpp"
#include "shell/program.hpp"

namespace programs {

// With the family of the program's registry entry (none: a family that offers nothing).
void bind(shell::Program& program);
void bind(shell::Program& program, std::unique_ptr<Family> family);

}  // namespace programs
