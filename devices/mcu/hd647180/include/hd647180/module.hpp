#pragma once
// The HD647180 module: the 16 KB EPROM of the HD647180X on the scatter socket's address
// group 1 (CE the program pulse). Program: 50 tries of a 1 ms pulse, then 4 x n ms of
// over-program. Blank check by its read cycle (CE and OE low, the byte read); read and
// verify walk the same cycle. Op::Security writes FCh with one pulse: selector 0 the
// security byte at 4000h, selector 1 the expansion-prohibition byte at 5000h. The part
// gives these bytes no read-back: the operation answers kNotChecked, never success.

#include <memory>

#include "mcu_eprom_family/family.hpp"

namespace hd647180 {

inline constexpr int kSecurity = 0, kExpansionProhibit = 1;
// The byte was written; nothing read it back.
inline constexpr int kNotChecked = 3;

// HITACHI with its one type, the Vpp and Vcc tables.
mcu_eprom_family::McuTables tables();

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace hd647180
