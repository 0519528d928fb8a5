#pragma once
// The H8 module of h8-otp-mcu: the one-time-programmable types by their algorithm (0:
// 25 tries of 0.2 ms, n x 0.2 ms of over-program; 2: 1 ms and 3n ms, 0.2 ms for types 26,
// 27 and 31), the flash types by their command set (40h/C0h program and verify; the
// erase: every byte to 00h, then 20h 20h pulses with A0h erase-verify, up to 1000), read,
// verify, blank check and the security blocks, on the scatter socket's address groups
// 1-5. Results: 0 done; 1 failed at resultadr() or stopped; a blank check of a flash
// type that is not blank answers 2 (it can be erased). And the H8/520 module of
// hd6475208-mcu on its reduced map.

#include <memory>

#include "mcu_eprom_family/family.hpp"

namespace h8 {

inline constexpr int kNotBlankFlash = 2;
// Type classes of the menu: bit 0 a flash type (E), bit 1 the SECURITY SET screen (S).
inline constexpr int kFlashClass = 1, kSecurityClass = 2;

// HITACHI with its 32 types, the Vpp and Vcc tables.
mcu_eprom_family::McuTables tables();
std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

// The H8/520: one type, whose programming levels no table gives (its program is refused
// before any voltage is set).
mcu_eprom_family::McuTables h8_520_tables();
std::unique_ptr<device::Module> make_h8_520_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace h8
