#pragma once
// The 97C100 on its adaptor: the MCS-51 core of sim/chips/mcu/mcs51.hpp (32 KB, a 64-byte
// key table, two lock bits, 25 pulses of 100 us a byte at 12.5-13.25 V; the signature
// 15h, A0h at 30h and 31h) behind its own pins. A0-A7 on pins 1-8, A8-A14 on pins 9-15
// (pin 16 is A15, not used); the data on pins 33 (D0) to 40; EA/Vpp on pin 17; PROG on
// pin 21, active low; pin 24 low holds the part in reset (no outputs, no programming);
// the mode on pins 28, 27, 26, 25 as P2.6, P2.7, P3.6, P3.7 (P2.7 low enables the
// outputs); VCC on pin 32.

#include <memory>
#include <optional>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/mcu/mcs51.hpp"

namespace sim::chips {

class C100Chip : public ChipModel {
 public:
  virtual const Mcs51Core& core() const = 0;
};

// "philips97c100" in the grammar of sim/part_description.hpp (one part, kind blank) with
// the faults and flags of the MCS-51 parts (id=HH the byte at 31h). Nothing for a
// description it cannot read.
std::unique_ptr<C100Chip> make_c100_part(std::string_view description);

}  // namespace sim::chips
