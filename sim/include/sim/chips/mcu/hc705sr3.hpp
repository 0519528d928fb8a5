#pragma once
// A 68HC705SR3 on the adaptor of hc705sr3-mcu: the part in its bootstrap mode, the
// adaptor's 8251 USART wired to the part's SCI receiver, and the part's ports on the
// socket as the parallel return path.
//
// The part: the 68HC705 inside (sim/chips/toolkit/hc705_mcu) with ports A and B, its EPROM
// 1000h-1EFFh and 1FF0h-1FFFh (erased FFh; the programming register at 1Ch, pulses of
// 4 ms or more with 12.0-14.0 V on VPP, socket pin 29) and FFh wherever it has nothing.
// The bootstrap firmware, as the program relies on it: when the part leaves reset
// (socket pin 28) with 8 V or more on pin 29 and the mode pins 24-21 at 1101b, it takes a
// count n from the SCI and then n characters into RAM from 0050h, and runs them. Port A
// is socket pins 1-8, PB0 pin 9, PB1 pin 10; VDD pin 30.
// The adaptor: the 8251 (sim/chips/toolkit/i8251, 153.6 kHz clock: 9600 baud in its x16 mode;
// D0-D7 pins 33-40, C/D 13, /RD 14, /WR 15, /CS 16, RESET 17, TxRDY out 18) on VCC at
// socket pins 31 and 32.
//
// DEVPROG_SIM_CHIP name: mc68hc705sr3; faults stuck=ADDRESS.BIT, and the model's own
// nostrobe (the part's strobe line held low).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chips/toolkit/hc705_adaptor.hpp"
#include "sim/chips/toolkit/hc705_mcu.hpp"

namespace sim::chips {

struct Hc705sr3Faults {
  Hc705Faults part;
  bool no_strobe = false;  // pin 10 held low
};

// On the 68HC705 adaptor frame (sim/chips/toolkit/hc705_adaptor).
class Hc705sr3Part final : public Hc705AdaptorPart {
 public:
  explicit Hc705sr3Part(Hc705sr3Faults faults);

 private:
  void leave_reset(const SocketLevels& l, std::uint64_t now) override;
  void drive_part(Socket& socket) override;

  bool no_strobe_ = false;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Hc705sr3Part> make_hc705sr3_part(std::string_view description);

}  // namespace sim::chips
