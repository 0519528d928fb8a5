#pragma once
// Supply, programming-voltage and chip-enable helpers of the four-socket 32-pin EPROM
// adaptor, steered by the selected type's pin class and power class.

#include <cstdint>

#include "port/latch_protocol.hpp"

namespace port {

class Eprom32Supply {
 public:
  explicit Eprom32Supply(PortState& io) : io_(io) {}

  // Of the selected type: pin class 0-2 and power class 0-3.
  std::uint8_t pintype = 0;
  std::uint8_t ptype = 0;

  void envcc();
  void envopi() { vop_inline(true); }
  void disvopi() { vop_inline(false); }
  void envop() { vop(true); }
  void disvop() { vop(false); }

  // Chip-enable lines 0-3: line 0 is pin 26, lines 1-3 are pins 1-3.
  void celow(int n);
  void scehi(int n);
  void allcelow();
  void cehi();
  void oelow() { output_enable(false); }
  void oehi() { output_enable(true); }
  void set_pin_low() { io_.clear_latch_bits(0xE4, 0x08); }

 private:
  void vop_inline(bool on);
  void vop(bool on);
  void output_enable(bool high);
  void line(int n, bool high);

  PortState& io_;
};

}  // namespace port
