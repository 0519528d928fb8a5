#pragma once
// The console library's main-menu screens of every deliverable: the DOS shell, the I/O
// base-address menu, and for the fuse-map programs the fuse-map display and editor.

#include "shell/program.hpp"

namespace programs {

void bind_console_menus(shell::Program& program);

}  // namespace programs
