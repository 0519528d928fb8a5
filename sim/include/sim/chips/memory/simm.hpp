#pragma once
// DRAM modules in their adaptors, for dram-simm-test.
//
// RM1A carries a 30-pin module: the multiplexed address on pins 1-16 (E0h low byte, E1h
// high byte), RAS, WE, CAS and parity CAS on pins 17, 18, 19 and 21 (low active), data on
// pins 25-32 and the parity bit on pin 33; VCC through pins 34 and 36. One DRAM chip a
// data bit (chips 1 to 8) and a parity chip: the row is latched when RAS falls, the
// column when CAS falls; WE low at CAS falling writes the data pins (parity CAS: the
// parity pin), else the chip drives its pin until its CAS rises.
//
// RM1B carries a 72-pin module of one or two banks and counts rows and columns itself:
// E2h bit 0 falling returns its row counter to row 0, E2h bit 1 falling restarts the
// column count, E1h bit 7 falling is the next row and E1h bit 6 falling the next column.
// E1h bit 2 is bank 1's RAS and E0h bit 5 bank 2's, E1h bit 1 CAS, E1h bit 3 WE (all low
// active); E1h bits 5/4 put the row counter (01) or the column counter (10) on the module's
// address (11: none, the refresh cycles of its set-up). A write stores the data word of
// E3h/E4h into both read groups of every bank whose RAS is low; a read drives E3h/E4h
// from the one bank whose RAS is low, group 1 while E0h bit 1 is low and group 2 while
// E0h bit 2 is low. Anything else it sees (a strobe without its address, a read from
// two banks, lines it does not use moving) it records as a breach: a sequence it does
// not know. Supply through the VCC switch of EEh bits 2-5.
//
// Names (DEVPROG_SIM_CHIP), in the grammar of sim/part_description.hpp:
//   simm                  a healthy module of the selected type in its adaptor
//   simm:-                the adaptor without a module
//   simm:module+FLAGS     a module with faults:
//     chip=K              DRAM chip K (1-8, 30-pin) has its data bit stuck low
//     parity              the parity chip (30-pin, 9 bits) has its bit stuck low
//     dq=N                data line DQN (72-pin; on 36-bit modules not a parity line) stuck low
//     cell=ROW.COL.BIT    one bad cell: it reads the inverse of what was written. BIT is
//                         the data bit (30-pin: 0-7, 8 the parity bit) or the data line
//                         DQN (72-pin); ROW counts on into the second bank
//     weak=ROW.COL.BIT.N  a cell that reads wrong on its first N reads
//     short=PIN           programmer pin PIN (1-40) shorted to ground

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

struct SimmGeometry {
  int pins = 30;  // 30: RM1A, 72: RM1B
  int rows = 512, cols = 512;
  int width = 8;  // 8, 9, 32 or 36
  int banks = 1;
};

struct SimmCellFault {
  int row = 0, col = 0, bit = 0;  // bit: the module's data bit (see above)
  int bad_reads = -1;             // -1: always
};

struct SimmFaults {
  bool module_present = true;
  std::vector<int> stuck_bits;  // the module's data bits stuck low
  std::vector<SimmCellFault> cells;
  std::vector<int> shorted_pins;
};

// The rules of a 5 V DRAM module: VCC 4.5-5.5 V (at most 7.0 V), every pin at most 7.0 V.
PartRules simm_rules();

// The model word of a DEVPROG_SIM_CHIP module description.
inline constexpr const char* kSimmModel = "simm";

// The model of a name above for the geometry; nothing, with `error` saying why, for a
// description it cannot make.
std::unique_ptr<ChipModel> make_simm(const SimmGeometry& geometry, std::string_view description,
                                     std::string& error);

// The module's own data bit of a 72-pin word position (group g 1-2, byte s, bit i as
// 16(g-1) + 8s + i), on 32-bit and 36-bit modules.
int simm_data_line(int width, int position);

}  // namespace sim::chips
