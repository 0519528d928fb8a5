#pragma once
// The family of mcu-87c552: the type set-up (feedstat_mcu and set_menu_lines), the
// module, the frame's operation screens, the lock-bit, encryption, erase, security,
// option, signature and AUTO screens, and a blank simulated part of the selected type.

#include <memory>

#include "programs/family.hpp"

namespace mcu552_family {

std::unique_ptr<programs::Family> family();

}  // namespace mcu552_family
