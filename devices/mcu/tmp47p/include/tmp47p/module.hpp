#pragma once
// The TMP47P module: twelve TOSHIBA OTP microcontrollers on the scatter socket's data
// lines and bit-reversed low address, in three pin groups:
// - group 0: A0-A13; the program pulse is pin 33 (E4h bit 0) low with CE low and OE high;
// - group 1: A0-A15; the program pulse is CE (E3h bit 1) itself;
// - group 2: A0-A11; CE pulses as in group 1, and Vpp (pin 28) is on only around each
//   program pulse.
// Program: a byte other than FFh gets up to 25 pulses of its algorithm (0: 50 ms, 1 INTL:
// 1 ms, 2 QUICK: 0.1 ms), each checked by a program-verify read; then every byte, FFh
// too, gets the over-program pulse (3 x n pulse units, QUICK one 0.1 ms pulse) and must
// read back. Types 7 to 11 hold a mode pin during the walks. Op::Security pulses the
// type's security cell and, with no read-back, answers kNotChecked.

#include <array>
#include <cstdint>
#include <memory>

#include "mcu_eprom_family/family.hpp"

namespace tmp47p {

inline constexpr int kNotChecked = 3;
inline constexpr int kTypes = 12;
// The menu's type classes: the speed menu is offered, the type has a security step.
inline constexpr int kSpeedClass = 1, kSecurityClass = 2;
inline constexpr std::uint16_t kIntl = 1, kQuick = 2;

// TOSHIBA with its twelve types (no adaptor names known), the program's level tables,
// the TMP87P844N and TMP87PH46N offset zones, the speed names.
mcu_eprom_family::McuTables tables();

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace tmp47p
