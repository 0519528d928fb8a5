#pragma once
// What 8748-mcu offers a run: the type set-up over its table, the gang module, four
// parts of the selected type in the simulated sockets unless DEVPROG_SIM_CHIP names
// others, its own program, verify, blank-check, AUTO and security screens beside the
// frame's read, display and compare, and the TARGET ZONE panel.

#include <memory>

#include "programs/family.hpp"

namespace mcs48_family {

std::unique_ptr<programs::Family> family();

}  // namespace mcs48_family
