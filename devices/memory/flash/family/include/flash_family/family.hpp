#pragma once
// The flash programs' offers to a run: the type set-up over the 28F/29F tables, the
// flash engine as the module, a blank part of the selected type in the simulated
// socket (unless DEVPROG_SIM_CHIP names one) and the program's own screens.

#include <memory>

#include "flash/types.hpp"
#include "programs/family.hpp"
#include "sim/chips/memory/flash.hpp"

namespace flash_family {

std::unique_ptr<programs::Family> flash_family();

// The part a blank simulated socket holds for a type: its geometry, command set,
// levels and adaptor from the type's row and block table.
sim::chips::FlashType model_type_of(const flash::FlashState& state);

}  // namespace flash_family
