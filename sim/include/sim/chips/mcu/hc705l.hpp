#pragma once
// A 68HC705L5 or L16 on the adaptor of hc705l-mcu: the part in its bootstrap mode, the
// adaptor's 8251 USART on the part's SCI, and the part's ports on the socket.
//
// The part: the 68HC705 inside (sim/chips/toolkit/hc705_mcu) with ports A-C, RAM 0050h-014Fh,
// its EPROM (erased FFh; the programming register at 1Ch, pulses of 4 ms or more with
// 11.75-13.25 V on VPP, socket pin 30) and FFh wherever it has nothing: L5 1000h-2FFFh
// and 3FF0h-3FFFh, L16 1000h-4FFFh and FFF0h-FFFFh. Port A is socket pins 1-8, port B
// pins 33-40 (bit 0 on pin 33), PC0 pin 9, PC1 pin 25, PC2 pin 18, PC3 pin 17.
// The bootstrap firmware, as the program relies on it: when the part leaves reset
// (socket pin 28) with 7 V or more on /IRQ (pin 29) it reads the mode pins 24-21: 1111b
// takes 256 characters from the SCI into RAM from 0050h (pin 25 low while it waits for
// them, pin 18 high), then drives pin 18 low and runs them; 1100b sends the EPROM
// through the SCI in address order (pin 18 high) and drives pin 18 low once the last
// character has left. VDD is pin 31.
// The adaptor: the 8251 (sim/chips/toolkit/i8251, 153.6 kHz clock: 9600 baud in its x16 mode;
// D0-D7 on pins 40-33, bit-reversed, C/D 13, /RD 14, /WR 15, /CS 16, RESET 10, RxRDY
// out 11, TxRDY out 12) on VCC at socket pin 32.
//
// DEVPROG_SIM_CHIP names: mc68hc705l5, mc68hc705l16; faults stuck=ADDRESS.BIT (a bit
// that never programs) and the model's own nosync (the part's TxD never reaches the
// USART).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chips/toolkit/hc705_adaptor.hpp"
#include "sim/chips/toolkit/hc705_mcu.hpp"

namespace sim::chips {

struct Hc705lKind {
  const char* name = "";
  Hc705Memory memory;
};

// The kinds by name, or null.
const Hc705lKind* hc705l_kind(std::string_view name);

// On the 68HC705 adaptor frame (sim/chips/toolkit/hc705_adaptor).
class Hc705lPart final : public Hc705AdaptorPart {
 public:
  Hc705lPart(const Hc705lKind& kind, Hc705Faults faults);

  const Hc705lKind& kind() const { return kind_; }

 private:
  void leave_reset(const SocketLevels& l, std::uint64_t now) override;
  void drive_part(Socket& socket) override;
  void advanced() override;

  Hc705lKind kind_;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Hc705lPart> make_hc705l_part(std::string_view description);

}  // namespace sim::chips
