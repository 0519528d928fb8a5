#pragma once
// The offers of 97c100-mcu: the type set-up (the zone from the size, the key table all
// FFh, the key box after the status zone), the module, the frame's screens of the set,
// the E, L and A menus, and a blank 97C100 in the simulated socket.

#include <memory>

#include "programs/family.hpp"

namespace c100_family {

std::unique_ptr<programs::Family> family();

}  // namespace c100_family
