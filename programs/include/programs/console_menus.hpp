#pragma once
// The console library's main-menu screens of every deliverable: the DOS shell, the I/O
// base-address menu, and for the fuse-map programs the fuse-map display and editor.

#include <functional>
#include <map>

#include "console/fuse_editor.hpp"
#include "shell/program.hpp"

namespace programs {

void bind_console_menus(shell::Program& program);

// The editors of the fuse-map menu that the device module owns (architecture, PTD and
// the like), for the programs whose menu and grid editor the console library draws.
using DeviceEditors = std::map<console::fuse::Editor, std::function<void(shell::Program&)>>;
// Keys 4 and 7 of a V8 fuse-map program (gal16v8-pld, gal20v8-pld, palce16v8-pld,
// palce20v8-pld); nothing for the others.
void bind_fuse_menus(shell::Program& program, DeviceEditors device_editors = {});

}  // namespace programs
