#pragma once
// The Philips 87C75x parts (87C751, 87C752, 87C750, 87C748, 87C749, 87C542, 87C054,
// 87C055) on their four adaptors: the MCS-51 core of sim/chips/mcu/mcs51.hpp behind a
// latched-command front end. The parts have no address bus in programming mode:
//   - a mode byte on the command port (pins 9-16, bit 0 on pin 9) is taken at the fall
//     of pin 6 when the byte has stood 10 ms and pin 6 has been high 10 ms; it comes
//     into force at the fall of pin 5 when pin 5 rose 10 ms or more after pin 6 fell
//     and stayed high 50 ms. Any other strobe leaves the part in no mode.
//   - the address high byte is taken from the command port at the fall of pin 23 when
//     it has stood there 50 us; the port then carries the low byte. The 87C054/055
//     adaptor has A8-A11 on pins 1-4, A12-A13 on pins 7-8, A14-A15 on pins 33-34 and
//     takes only the low byte from the port.
//   - data on pins 25 (D0) to 32; the 87C752/749 adaptor has D0-D3 on pins 33-36, D4
//     on pin 25 and D5-D7 on pins 28-30. The data port is quasi-bidirectional: the
//     part pulls its zeros low while a read mode is in force and Vpp is off.
//   - Vpp on pin 21, the program pulse on pin 22 (low), VCC on pin 40.
// Mode bytes (87C542 in brackets): 96h (79h) code, 92h (7Dh) encryption table, 9Ah
// (61h) lock bit 1, 98h (67h) lock bit 2, 86h (7Fh) signature; the 87C054/055 take
// their code in 86h. Reads: code NOT(d XOR table[a mod size]) (FFh with lock bit 2);
// the table's raw bytes in 92h; the lock status in 9Ah, bit 7 lock bit 1 and bit 6
// lock bit 2 programmed (the 87C542: in 7Dh, complemented); the signature 15h and the
// part's byte at 3030h and 3131h. The 87C054/055 have no cells at 4000h-BFFFh: a
// pulse there programs nothing, a read there finds nothing driving the port.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/mcu/mcs51.hpp"

namespace sim::chips {

class C75xChip : public ChipModel {
 public:
  virtual const Mcs51Core& core() const = 0;
  // Program pulses given at addresses the part has no cells at.
  virtual int hole_pulses() const = 0;
  // Mode strobes the part refused (their waits were too short or out of order).
  virtual int refused_strobes() const = 0;
};

// "philips87c751" ... "philips87c542" in the grammar of sim/part_description.hpp (one
// part, kind blank) with the faults and flags of the MCS-51 parts (id=HH the byte at
// 3131h) and its own deadlock=N (lock bit N, 1 or 2, never takes). Nothing for a
// description it cannot read.
std::unique_ptr<C75xChip> make_c75x_part(std::string_view description);
std::vector<std::string> c75x_names();

}  // namespace sim::chips
