#pragma once
// A COP87L80 or COP87L88 one-time-programmable MCU in its programming mode on the
// cop87l-mcu adaptor.
//
// Supply on socket pin 36 (4.0-6.5 V, 7.0 V absolute; programming takes 5.5 V or more).
// The part is in its programming mode while pin 34 is high and the programming level
// (11.5-13.5 V, 14.0 V absolute) stands on pin 5. Three lines are clocked together by
// pin 26: on each rising edge the part shifts in address bit k on pin 18 (the low byte),
// address bit 8+k on pin 19 (the high byte) and data bit k on pin 17, least significant
// first. A strobe (pin 28 low, then high) after eight or more clocks latches the 16-bit
// address and the data byte shifted in; a strobe with no clocks before it changes
// nothing. A pulse on pin 35 (40 us to 2 ms at the programming level) programs the
// latched data at the latched address: an EPROM byte (cells read FFh blank; a pulse
// takes the 0 bits), the mode register 8001h (00h normal, 80h: 7Fh and 7Eh read as the
// device and architecture codes) or the security byte 8003h (its bits only set); the EPROM
// and the security byte need the programming supply, the mode register any.
// A read transfer is pin 16 low: the part puts the byte of the latched address on pin
// 17 (bit 0 at once, bit k after the falling edge of clock k; it pulls the pin low for
// a 0), while the next address is shifted in; the strobe that starts the next transfer
// latches it. Pin 16 high again releases pin 17.
// Device code 12h. Architecture code by memory size: 1K E5h, 2K E9h, 4K EDh, 8K F1h,
// 16K FDh, 20K F5h, 24K F9h, 32K E1h. A secured part (security byte FFh) reads 00h.
//
// DEVPROG_SIM_CHIP names: cop87l80, cop87l88 (32K), with the shared faults
// stuck=ADDRESS.BIT (an EPROM bit that never programs), id=HH (the device code),
// secured, and the model's own size=1K|2K|4K|8K|16K|20K|24K|32K and pulses=K (every byte
// needs K pulses, 1-100).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

struct Cop87lKind {
  std::uint32_t bytes = 0x8000;
  std::uint8_t device = 0x12;
  std::uint8_t architecture = 0xE1;
};

class Cop87lChip final : public ChipModel {
 public:
  Cop87lChip(Cop87lKind kind, EpromPart memory, bool secured);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint8_t byte(std::uint32_t address) const { return std::uint8_t(memory_.read(address)); }
  std::uint8_t security() const { return security_; }
  std::uint8_t mode() const { return mode_; }
  const EpromCells& cells() const { return memory_; }
  // Pulses on EPROM bytes that kept the rules.
  int pulses() const { return memory_.pulses(); }

 private:
  std::uint8_t read_at(std::uint32_t address) const;
  void clock_rise();
  void clock_fall(Socket& socket);
  void strobe_rise();
  void pulse_end(std::uint64_t now);
  void forward_breaches(Socket& socket);

  Cop87lKind kind_;
  EpromCells memory_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  bool in_mode_ = false;
  bool clock_ = false, strobe_ = true, pulse_pin_ = false, transfer_high_ = true;
  int clocks_ = 0;  // since the last strobe
  std::uint16_t shift_address_ = 0;
  std::uint8_t shift_data_ = 0;
  std::uint16_t address_ = 0;
  std::uint8_t data_ = 0;
  std::uint8_t mode_ = 0, security_ = 0;
  std::optional<std::uint8_t> output_;  // the byte a read transfer shifts out
  int out_bit_ = 0;
  std::uint64_t pulse_start_ = 0;
  int pulse_min_mv_ = 0, pulse_max_mv_ = 0;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Cop87lChip> make_cop87l_chip(std::string_view description);

}  // namespace sim::chips
