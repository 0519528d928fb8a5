#pragma once
// The uPD78P module: program, read, verify, blank check and the byte reads of the
// compare and display screens of the parts in their PROM mode, on the EPROM-style
// engine. Two programming groups: the first pulses the program strobe (pin 26) for the
// Vcc index's width and over-programs 3 x n ms; the second holds pin 26 low and pulses
// pin 27 for 0.1 ms with no over-program pulse. Type 6 reads with the read strobe first;
// type 8 checks its adaptor's jumper before each operation.

#include <memory>

#include "mcu_eprom_family/family.hpp"

namespace upd78p {

// The answer of the jumper test of type 8 when the jumper is missing.
inline constexpr int kJumperMissing = -2;
// The answer of a read whose zone does not fit in the buffer.
inline constexpr int kBufferShort = -4;

// NEC with its eleven types, the Vpp and Vcc tables.
mcu_eprom_family::McuTables tables();

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace upd78p
