#pragma once
// The COP8SA adaptor's pins and the part's serial programming frames. A frame starts
// with the clock (pin 16) high and ends with it low; each of its nine clocks is the
// clock low, then high; bits go least significant first. Pin 18 carries the command or
// address byte, pin 17 the byte to be written; the part replies on pin 24, bit k after
// clock k+2, and its reply belongs to the frame before. A programming pulse is pin 35.

#include <cstdint>

#include "port/port.hpp"

namespace cop8 {

// Vcc and Vop level codes.
inline constexpr std::uint16_t kVop = 126;
inline constexpr std::uint16_t kVccProgram = 156, kVccVerify = 140, kVccRead = 104;

// Commands of the option area (pin 33 high).
inline constexpr std::uint8_t kEconCommand = 0x20, kDeviceCodeCommand = 0x1E, kArchitectureCommand = 0x1F;

class Cop8saLink {
 public:
  explicit Cop8saLink(port::Port& port) : port_(port) {}

  // The supply levels of an operation, then the wait before the mode.
  void levels(std::uint16_t vcc, int wait_ms);
  void pgm_mode_on();
  void pgm_mode_off();
  // 1: the option area (ECON, UES, codes); 0: program memory.
  void setmode_cop8(int mode);
  void option_area_select() { pin(33, true); }
  // After every operation: the programming level and supply off, the latches idle.
  void power_down();

  void send_cop8(std::uint8_t byte);
  std::uint8_t serial_byte(std::uint8_t byte);
  std::uint8_t serial_cmd(std::uint8_t byte);
  std::uint8_t recv_cop8();
  void clock9();
  // 0 when the part reported the byte done within seven pulses, else 1.
  int write_cop8_data(std::uint8_t data);
  int write_cop8_cmd(std::uint8_t command, std::uint8_t data);
  int write_cop8_security();

  void waitms(int ms) { port_.delays.waitms(std::uint16_t(ms)); }
  port::Port& port() { return port_; }

 private:
  void pin(int n, bool high);
  void vpp_on_cop8sa();
  void vpp_off_cop8sa();
  void vcc_on_e4b3();
  void vcc_off_e4b3();
  void clock();
  bool reply();
  void start_pattern();
  // One frame: pin 18 and pin 17 bytes (nothing: left as they are), the reply sampled.
  std::uint8_t frame(const std::uint8_t* command, const std::uint8_t* data, bool sample);
  int pulse_loop();

  port::Port& port_;
};

}  // namespace cop8
