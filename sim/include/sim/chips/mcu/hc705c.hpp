#pragma once
// A 68HC705C-family part on the adaptor of hc705c-mcu: the part in its bootstrap mode and
// the adaptor's 8251 USART wired to the part's SCI.
//
// The part: the 68HC705 inside (sim/chips/toolkit/hc705_mcu) with its EPROM (the 68HC805C4: its
// EEPROM, which programs and erases only with VPP within the window) and the option byte
// (1FDFh, 3FDFh on the 16 KB parts) whose bit 3 is the security bit, an EPROM bit like the
// others. The bootstrap firmware, as the programs rely on it: when the part leaves reset
// (socket pin 19) with VHH on /IRQ (pin 30, 7 V or more) it reads the mode pins 9-12:
// 0100b (pin 11 high) takes every character of the SCI into RAM from 0050h until the next
// reset; 0001b (pin 9 high) runs what RAM holds from 0050h. RAM keeps while VDD stays. A
// secured part's firmware does neither: it stays silent. VPP is socket pins 31 and 32
// (the window by kind), VDD pin 5 with pins 30 and 31 at VDD outside the high levels.
// The adaptor: the 8251 (sim/chips/toolkit/i8251, 614.4 kHz clock: 9600 baud in its x64 mode;
// D0-D7 pins 33-40, RESET pin 6, C/D 21, /RD 22, /WR 23, /CS 24, TxRDY out 2, RxRDY out
// 17) on VCC at socket pins 1 and 7.
//
// DEVPROG_SIM_CHIP names: mc68hc705c8, mc68hc705c9, mc68hc705d9, mc68hc805c4,
// mc68hc705c8a, mc68hc705c4a, mc68hc705c9a, mc68hc705c12a; faults stuck=ADDRESS.BIT (a
// bit that never programs) and secured (the security bit set), and the model's own
// nosync (the part's TxD never reaches the USART) and notxrdy (the USART never shows
// TxRDY).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chips/toolkit/hc705_adaptor.hpp"
#include "sim/chips/toolkit/hc705_mcu.hpp"

namespace sim::chips {

struct Hc705cKind {
  const char* name = "";
  Hc705Memory memory;
  std::uint16_t option = 0x1FDF;  // bit 3: the security bit
};

// The kinds by name, or null.
const Hc705cKind* hc705c_kind(std::string_view name);

struct Hc705cFaults {
  Hc705Faults part;
  bool secured = false;
  bool no_txrdy = false;
};

// On the 68HC705 adaptor frame (sim/chips/toolkit/hc705_adaptor).
class Hc705cPart final : public Hc705AdaptorPart {
 public:
  Hc705cPart(const Hc705cKind& kind, Hc705cFaults faults);

  const Hc705cKind& kind() const { return kind_; }
  // The security bit away from its erased state.
  bool secured() const;

 private:
  void leave_reset(const SocketLevels& l, std::uint64_t now) override;
  bool txrdy_held_low() const override { return no_txrdy_; }

  Hc705cKind kind_;
  bool no_txrdy_ = false;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Hc705cPart> make_hc705c_part(std::string_view description);

}  // namespace sim::chips
