#pragma once
// The PSD4xx adaptor's pin level: EPROM, ZPLD and ACR addresses and data bytes onto the
// socket, the supply, the programming mode, control codes set and cleared, and the
// device check (the status pin of a secured part, the ID byte). Pins move through the
// pin toolkit; the data latch E1h is written and read directly.
//
//   E0h bit 3 pin 4    status in (clear: secured)   E1h pins 9-16  data bus
//   E0h bits 4-5 pins 5-6  high address bits        E3h  address bits 0-7
//   E2h bit 0 pin 17   programming pulse            E4h  address bits 8 and up (bits 5-6 the EPROM page)
//   E2h bit 4 pin 21   control writes               Vop on pin 24 (EAh bit 7): the mode
//   E2h bit 5 pin 22   mode-entry strobe            Vop on pin 21 (EAh bit 4): a control write
//   E2h bit 6 pin 23   read strobe (low)            VCC (EEh bit 5)

#include <cstdint>

#include "port/port.hpp"

namespace psd {

// Results of the device check.
inline constexpr int kPsd4Good = 0, kPsd4Failed = 1, kPsd4Secured = 7;

class Psd4Driver {
 public:
  Psd4Driver(port::Port& port, std::uint32_t eprom_end) : port_(port), eprom_end_(eprom_end) {}

  void psd4_addr(std::uint32_t address);    // EPROM, with the page bits of addr_keep
  void psd4_addr14(std::uint32_t address);  // ZPLD
  void psd4_addr8(std::uint8_t address);    // ACR and control addresses
  void psd_data_out(std::uint8_t value);
  std::uint8_t psd_data_in();
  std::uint8_t read_cycle();
  // Pin 17 high for `width`, then a read cycle.
  std::uint8_t program_pulse(std::uint8_t value, port::DelayId width);

  // The supply at its level and the programming mode entered.
  void power_up(std::uint16_t vcc, std::uint16_t vop);
  void vcc_on_ee_b5();
  void psd4_enter();
  void psd4_ctrl_set(int code);
  void psd4_ctrl_clear(int code);
  void pin21_high();
  // Page p of `pages` selected for the EPROM loops (none on the 128K types, nor on a
  // 64K type with one page).
  void select_page(int page, int pages);
  int psd4_check();
  void WorkOFF();

  port::Port& port() { return port_; }
  std::uint32_t eprom_end() const { return eprom_end_; }
  std::uint8_t psd_id = 0;
  std::uint8_t addr_keep = 0;

 private:
  void control_pulse();

  port::Port& port_;
  std::uint32_t eprom_end_;
};

}  // namespace psd
