#pragma once
// The uPD71P301 module: read, verify and blank check of the part in its EPROM mode,
// and the program loop of its PROGRAM screen (25 tries of a 1 ms pulse, then 4 x n ms
// of over-program), on the EPROM-style engine.

#include <memory>

#include "mcu_eprom_family/family.hpp"

namespace upd71p301 {

// NEC with its two types, the Vpp and Vcc tables.
mcu_eprom_family::McuTables tables();

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace upd71p301
