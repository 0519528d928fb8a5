#pragma once
// The routines of the four-socket 27c512-gang adaptor (shared data lines, a chip enable
// per socket) as line moves over the port layer's pin toolkit: the address maps of the
// size classes, the data lines, socket selection, output enable, the read variants, and
// the supply, Vpp and program-strobe routing by class.

#include <cstdint>

#include "port/delays.hpp"
#include "port/latch_lines.hpp"

namespace eprom_gang {

// What the routines need of the selected type.
struct Gang27Type {
  int sizeclass = 0;  // 0 2716 ... 5 27512, 6 AT27C513, 7 D87C64, 8 D87C256
  int mfgno = 0, typno = 0;
  std::uint32_t size = 0;
  int pins = 28;
  bool read_variant_1 = false;  // read_data_timed: the slow form
  bool ns_settle = false;       // maker NS: eight settling delays before a read
  bool pgm_kept_high = false;   // maker NS type 6: pgm_low leaves its line high
};
inline constexpr int kGang27Classes = 9;

class Bus27 {
 public:
  Bus27(port::LatchLines& lines, port::PortState& io, port::Delays& delays, Gang27Type type)
      : lines_(lines), io_(io), delays_(delays), type_(type) {}

  void ADRSET(std::uint32_t address);
  void DATASET(std::uint8_t b);
  void data_float();
  // Socket 1 to 4 alone, or 5: all four.
  void socket_on(int k);
  void socket_off(int k);
  void oe_low() { lines_.lower(port::ttl_pin(28)); }
  void oe_high() { lines_.raise(port::ttl_pin(28)); }
  std::uint8_t read_data();
  std::uint8_t read_data_timed();
  void envcc();
  void disvcc();
  void envop();
  void disvop();
  void vpp_pulse_on() { vpp_pulse(true); }
  void vpp_pulse_off() { vpp_pulse(false); }
  void pgm_low();
  void pgm_high();
  // The A15 line high (the blank check between addresses).
  void a15_high() { lines_.raise(port::ttl_pin(7)); }

  // D0-D2 from E2h bits 0-2, D3-D6 from its bits 4-7, D7 from E3h bit 0.
  static std::uint8_t gather(std::uint8_t e2, std::uint8_t e3);
  const Gang27Type& type() const { return type_; }

 private:
  void vpp_pulse(bool on);
  // n I/O settling delays of 1 us each.
  void settle(int n = 2);

  port::LatchLines& lines_;
  port::PortState& io_;
  port::Delays& delays_;
  Gang27Type type_;
};

}  // namespace eprom_gang
