#pragma once
// The four-wire in-system programming port of the ispGDS18 and ispGAL22V10: MODE, SDI,
// SCLK and SDO as latch lines, the part supplied through the VHH driver. MODE high at a
// clock moves the part's state machine (SDI high: one state on, SDI low: back to the ID
// state); MODE low shifts in the state. Every step waits 10 us around its clock.

#include <cstdint>

#include "cpld_isp/isp_port.hpp"
#include "cpld_shift/shift_chain.hpp"
#include "port/port.hpp"

namespace cpld_isp {

// The four-wire commands.
inline constexpr int kIspDataShift = 2, kIspBulkErase = 3, kIspProgram = 7, kIspVerify = 10, kIspArchShift = 20;

// The supply: the VHH driver at its level switched onto the part's supply pin; the
// bits of the signal latch kept as power comes on and as it goes.
struct IspSupply {
  std::uint16_t vcc_level = 125, vhh_level = 82;
  port::LatchLine vhh_switch;
  std::uint8_t signal_latch = 0xE2, kept_on = 0x60, kept_off = 0x9F;
};

class FourWireIsp {
 public:
  FourWireIsp(port::Port& port, IspLines lines, IspSupply supply);

  // One clock: SCLK high, 10 us, SCLK low.
  void clock();
  void mode(bool high) { port_.lines.drive(lines_.mode, high); }
  void data(bool high) { port_.lines.drive(lines_.sdi, high); }
  // MODE and SDI high, a clock between 10 us waits: one state on.
  void execute();
  // MODE and SDI low, a clock between 10 us waits: one shift in the state.
  void idle();

  // MODE and SDI low, the 5 bits of c from bit 0 up, each clocked; then 10 us.
  void command(int c);
  // The same with the 6 bits of a from bit 0 up.
  void address6(int a);
  // 8 bits of v from bit 7 down; 2 bits of v, bit 1 first.
  void address8(int v);
  void address2(int v);
  // SDI at the bit, a clock.
  void data_bit(bool bit);
  // SDO as read now, no clock.
  bool read_bit();

  // The program command started and ended around a wait of `ms`.
  void program_pulse(std::uint16_t ms);
  // The verify command: the addressed row into the data register.
  void verify_load();
  // The 8-bit identification, bit 0 first, from the ID state.
  std::uint8_t read_id();

  // Supply on (the signal latch's other bits low, the VHH level, its switch) and off.
  void power_on();
  void power_off();
  // VHH, Vop and VCC levels to 0 around power_off, then the idle latches.
  void power_down();

  void supply_vcc() { port_.pins.setvcc(supply_.vcc_level); }
  void wait_ms(std::uint16_t ms) { port_.delays.waitms(ms); }
  port::Port& port() { return port_; }

 private:
  void bits_from_low(int value, int count);
  void keep_signals(std::uint8_t kept);

  port::Port& port_;
  IspLines lines_;
  IspSupply supply_;
  cpld_shift::ShiftChain chain_;
};

}  // namespace cpld_isp
