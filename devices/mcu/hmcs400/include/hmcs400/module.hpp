#pragma once
// The HMCS400 module: the EPROM of the HD4074xxx 4-bit microcontrollers, whose 10-bit
// instructions the buffer holds as 5-bit values, one a byte. Bits 5-7 are sent and
// expected as 1: a byte is programmed as buffer | E0h and verified against it. Read,
// verify, blank check and the PROGRAM screen's loop (25 tries of 1 ms, then 3 x n ms of
// over-program on the HD4074408/18 adaptor, 4 x n ms on the HD4074xxx adaptor), on the
// EPROM-style engine. The two programs differ only in their adaptor (`Board`).

#include <memory>

#include "mcu_eprom_family/family.hpp"

namespace hmcs400 {

enum class Board : int {
  Hd4074418,  // hd4074418-mcu: A0-A14 on pins 2-16, data on E3h
  Hd4074,     // hd4074-mcu: the 28-pin scatter socket's address group 1 (A0-A12 for 8 KB types)
};

// HITACHI with the board's types, the Vpp and Vcc tables.
mcu_eprom_family::McuTables tables(Board board);

std::unique_ptr<device::Module> make_module(Board board, const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace hmcs400
