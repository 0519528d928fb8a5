#pragma once
// The HD63701/HD63705 module: the 4 KB EPROM of the HD63705V0 (kind 0: Vpp on for the
// whole run, program pulses on the strobe, verify through OE at Vpp) and the HD63701X0
// (kind 1: Vpp on the OE pin around each pulse, verify as a read), 25 tries of 1 ms and
// 3 x n ms of over-program; read and verify with the strobe low for the walk; the blank
// check walks the read cycle. Results: 0 done, 1 failed at resultadr() or stopped.

#include <memory>

#include "mcu_eprom_family/family.hpp"

namespace hd63701 {

// HITACHI with its six types, the Vpp table, the adaptor prompt by kind.
mcu_eprom_family::McuTables tables();

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace hd63701
