#pragma once
// Named pin routines that device modules of several families call: each changes the
// shadows of its latches, then writes them, through the pin toolkit.

#include "port/delays.hpp"
#include "port/latch_lines.hpp"

namespace port::routines {

// Socket pin 14 (E1h bit 5) low for 0.1 ms, then high again; E1h is written at each level.
void latch_e1_b5_npulse(LatchLines& lines, Delays& delays);

// Pins 1-16 and 29-32 low (E0h and E1h 00h, E3h bits 4-7 cleared), written E0h, E1h, E3h;
// pins 25-28 keep their levels.
void pins_low_e0_e1_e3hi(LatchLines& lines);

}  // namespace port::routines
