#pragma once
// The load screen (key 2) and the loaded-file history (key 6) of the deliverables whose
// load screen reads binary, Intel HEX or S-record files.

#include "console/load_screen.hpp"
#include "shell/program.hpp"

namespace programs {

// A fuse-map form's screens are bound only with the program's reader.
void bind_file_menus(shell::Program& program, console::FuseMapReader fuse_map = {});

}  // namespace programs
