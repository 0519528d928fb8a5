#include "port/pin_routines.hpp"

namespace port::routines {

void latch_e1_b5_npulse(LatchLines& lines, Delays& delays) {
  const LatchLine pin14 = ttl_pin(14);
  lines.lower(pin14);
  delays.dly01m();
  lines.raise(pin14);
}

void pins_low_e0_e1_e3hi(LatchLines& lines) {
  LineSet low;
  low.keep = {0x00, 0x00, 0xFF, 0x0F, 0xFF};
  low.writes = 0b01011;  // E0h, E1h, E3h
  lines.apply(low);
}

}  // namespace port::routines
