#pragma once
// Binds a deliverable's menus and device module to its program run.

#include "shell/program.hpp"

namespace programs {

// Installs the screens of the main-menu actions and the device module of the deliverable.
void bind(shell::Program& program);

}  // namespace programs
