#pragma once
// The offers of 87c751-mcu: the type set-up (the zone from the size, the key table all
// FFh, the adaptor by wiring group, the type's menu lines and key box after the status
// zone), the module, the frame's screens of the set, the A, L and E menus, the
// signature read of the 87C542, and a blank part of the selected type in the simulated
// socket.

#include <memory>

#include "programs/family.hpp"

namespace c75x_family {

std::unique_ptr<programs::Family> family();

}  // namespace c75x_family
