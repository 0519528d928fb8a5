#pragma once
// What 87c51-mcu offers a run: the type set-up over the device list (the zone, the key
// table and the option byte reset at every selection, the status zone's encryption box
// and the type's menu lines), the gang module, the four parts of the selected type in
// the simulated adaptor, the operation screens, the lock-bit, encryption-code, erase,
// option-register and signature menus.

#include <memory>

#include "programs/family.hpp"

namespace mcs51_family {

std::unique_ptr<programs::Family> family();

}  // namespace mcs51_family
