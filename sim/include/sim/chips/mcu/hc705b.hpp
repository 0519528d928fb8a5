#pragma once
// A 68HC705B5-family part on the adaptor of hc705b5-mcu: the part in its bootstrap mode,
// the adaptor's 256-byte loader SRAM and its 8251 USART wired to the part's SCI.
//
// The part: the 68HC705 inside (sim/chips/toolkit/hc705_mcu) with its EPROM pulse of 4 ms or
// more at 15.0-17.0 V on VPP (socket pin 29) and the EEPROM 0100h-01FFh (OPTR its first
// byte). The 68HC805B6 keeps its whole memory in EEPROM. Addresses the part does not
// implement read 00h on the EPROM parts and FFh on the others, and never change.
// The bootstrap firmware, as the programs rely on it: when the part leaves reset
// (socket pin 17) with VHH on /IRQ (pin 31, 7 V or more) it reads the mode pins 24 and
// 23: 10b takes its loader from the adaptor's loader memory (byte 0 a count n, bytes 1
// to n the loader, read with the memory's /OE low), 11b or 01b over the SCI (each
// character into RAM from 0050h until the line has been idle 20 ms); either then runs
// the loader from 0050h. Any other mode leaves the part idle.
// The adaptor: the loader SRAM (A0-A7 pins 1-8, D0-D7 pins 33-40, /WE pin 26, /OE pin 27)
// and the 8251 (sim/chips/toolkit/i8251, 153.6 kHz clock: 9600 baud in its x16 mode; D0-D7 pins
// 33-40, RESET pin 10, C/D 13, /RD 14, /WR 15, /CS 16, RxRDY out 11, TxRDY out 12) work on
// VCC at socket pin 32; the part's VDD is pins 28 and 30 (4.5-5.5 V).
//
// DEVPROG_SIM_CHIP names: mc68hc705b5, mc68hc805b6, mc68hc705b16, mc68hc705x32,
// mc68hc05b6; faults stuck=ADDRESS.BIT (an EPROM or EEPROM bit that never programs), and
// the model's own nosync (the part's TxD never reaches the USART), sramfault=OFFSET
// (that loader-memory byte reads back with bit 0 inverted) and noise=N (the Nth character
// the part receives arrives with bit 0 inverted).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chips/toolkit/hc705_adaptor.hpp"
#include "sim/chips/toolkit/hc705_mcu.hpp"

namespace sim::chips {

struct Hc705bKind {
  const char* name = "";
  Hc705Memory memory;
};

// The kinds by name, or null.
const Hc705bKind* hc705b_kind(std::string_view name);

struct Hc705bFaults {
  Hc705Faults part;
  std::optional<int> sram_fault;  // loader-memory offset
};

// On the 68HC705 adaptor frame (sim/chips/toolkit/hc705_adaptor).
class Hc705bPart final : public Hc705AdaptorPart {
 public:
  Hc705bPart(const Hc705bKind& kind, Hc705bFaults faults);

  const Hc705bKind& kind() const { return kind_; }
  std::uint8_t loader_memory(int offset) const { return sram_[std::size_t(offset)]; }

 private:
  void leave_reset(const SocketLevels& l, std::uint64_t now) override;
  void adaptor_powered(bool on) override;
  std::optional<std::uint8_t> adaptor_memory(const SocketLevels& l) override;

  Hc705bKind kind_;
  std::optional<int> sram_fault_;
  std::array<std::uint8_t, 256> sram_{};
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Hc705bPart> make_hc705b_part(std::string_view description);

}  // namespace sim::chips
