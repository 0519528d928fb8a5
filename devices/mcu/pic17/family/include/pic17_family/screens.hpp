#pragma once
// The operation screens of the PIC17 programs.

#include "operations/sets.hpp"

namespace pic17_family {

// pic17c4x-mcu: over the word-bus module's results and fuse steps.
operations::ScreenSet pic17c4x_screens();
// pic-17c75x: over the module's results, the steps by the core of the type.
operations::ScreenSet pic17c75x_screens();

}  // namespace pic17_family
