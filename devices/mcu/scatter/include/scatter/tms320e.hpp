#pragma once
// The TMS320E module of tms320e-dsp: program (pulse-verify with (j + 1) x f ms of
// over-program), read, verify and blank check of the 8 KB EPROM on the scatter socket's
// 13 address lines (type 2 takes A0 inverted), the protect bit (Op::Security: selector 0
// programs it, selector 1 reads it: 0 programmed, 1 not), and the byte reads of the
// compare and display screens.

#include <memory>

#include "mcu_eprom_family/family.hpp"

namespace tms320e {

// The answer of a read whose zone does not fit in the buffer.
inline constexpr int kBufferShort = -4;
inline constexpr int kProgramProtect = 0, kReadProtect = 1;

// TI with its five types and the Vpp table.
mcu_eprom_family::McuTables tables();
// The chip-model names of the types, in table order.
std::span<const char* const> model_names();

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace tms320e
