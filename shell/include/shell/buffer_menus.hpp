#pragma once
// The buffer tools of the main menu (keys 4, 7, 8 and 9) installed on a program run.

#include "shell/program.hpp"

namespace shell {

// Edit buffer, Display buffer, the word swap and the buffer-structure menu, as the
// deliverable has them; nothing for the deliverables whose keys open other screens.
void install_buffer_menus(Program& program);

}  // namespace shell
