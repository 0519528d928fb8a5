#pragma once
// The console library's main-menu screens of every deliverable: the DOS shell, the I/O
// base-address menu, and for the fuse-map programs the fuse-map display and editor.

#include "programs/family_frame.hpp"
#include "shell/program.hpp"

namespace programs {

void bind_console_menus(shell::Program& program);

// Keys 4 and 7 of a program whose family offers a fuse map: the fuse-map editor menu,
// whose grid and signature editors the console library draws beside the module's own,
// and the fuse-map display. Nothing without the offer.
void bind_fuse_menus(shell::Program& program, FuseMapProvider* provider);

}  // namespace programs
