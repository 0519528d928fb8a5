#pragma once
// The TMP47P20x module: the TMP47P201/202 on the latched-address adaptor (the address on
// E0h and E1h taken by a pulse of E2h bit 2, data on E4h). Program: 25 tries of a 1 ms
// pulse, 3 x n ms of over-program; verify and blank check by their read cycle; read
// walks the verify's cycle; Op::Security writes 00h at F800h with one pulse and, with no
// read-back, answers kNotChecked.
//
// The sizes of the two types are not known: made without one, every operation answers
// kSizeNotKnown before any voltage is set. Given a size (the tests), it drives the part.

#include <cstdint>
#include <memory>
#include <optional>

#include "mcu_eprom_family/family.hpp"

namespace tmp47p20x {

inline constexpr int kSizeNotKnown = -5;
inline constexpr int kNotChecked = 3;

// TOSHIBA with the TMP47P201 and TMP47P202 (no size: their zone is one byte).
mcu_eprom_family::McuTables tables();

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs,
                                            std::optional<std::uint32_t> size = std::nullopt);

}  // namespace tmp47p20x
