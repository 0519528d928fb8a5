#pragma once
// The PSD3xx adaptor's pin level: addresses, PAD cell indices and data bytes onto the
// socket, the supplies, the programming mode, control codes and the ID byte. Pins move
// through the pin toolkit (a pin routine changes one bit of its latch's shadow and
// writes the shadow); the data latch E1h is written and read directly.
//
//   E0h bit 1 pin 2   mode-entry strobe      E1h pins 9-16  data bus
//   E0h bit 2 pin 3   read strobe (low)      E2h bits 4-6   high address / PAD index 0-2
//   E0h bit 3 pin 4   ACR/PORT pulse (low)   E3h            address 0-7 / PAD index 3, 9
//   E0h bit 5 pin 6   programming pulse      E4h            middle address / PAD index 4-8
//   Vop on pin 7 (E8h bit 6), Vop on pin 5 (E8h bit 4): the control-write pulse
//   VCC (EEh bit 5) or the VHH source (F0h bit 0) onto pin 1: the supply

#include <cstdint>

#include "port/port.hpp"
#include "psd/psd3_types.hpp"

namespace psd {

// Control codes: the area a routine works on, the ID read, the PAD second algorithm.
enum class Psd3Ctrl : int { Eprom = 1, Pad = 2, Acr = 4, Port = 8, PadPassTwo = 32, Id = 64, PadB = 128 };

class Psd3Driver {
 public:
  Psd3Driver(port::Port& port, const Psd3TypeRow& type) : port_(port), type_(type) {}

  void psd3_addr(std::uint32_t address);
  void psd3_pad_addr(std::uint16_t index);
  void psd_data_out(std::uint8_t value);
  // FFh onto the bus, then the bus read; three_bits: bits 0-2 only.
  std::uint8_t psd_data_in(bool three_bits);
  // Pin 3 low, the bus read, pin 3 high.
  std::uint8_t read_cycle(bool three_bits);
  // An EPROM or PAD pulse of pin 6 (`width` the delay that holds it), then a read cycle.
  std::uint8_t program_pulse(std::uint8_t value, port::DelayId width, bool three_bits);
  // An ACR or PORT pulse: pin 4 low around 50 ms of pin 6, then a read cycle.
  std::uint8_t acr_pulse(std::uint8_t value);

  void psd3_enter();
  void psd3_ctrl(int code);
  void psd3_vcc_on();
  void psd3_vhh_supply_on();
  void psd3_read_id();
  void WorkOFF();

  // Vop onto pin 7 and off it.
  void latch_e8_b6_set();
  void latch_e8_b6_clr();
  void latch_ee_clear();

  port::Port& port() { return port_; }
  const Psd3TypeRow& type() const { return type_; }
  std::uint8_t psd_id = 0;

 private:
  port::Port& port_;
  const Psd3TypeRow type_;
};

}  // namespace psd
