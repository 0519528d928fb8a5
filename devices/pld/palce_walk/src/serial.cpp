#include "palce_walk/serial.hpp"

#include <algorithm>

namespace palce_walk {

void Serial::clock() {
  lines().raise(l_.sclk);
  lines().lower(l_.sclk);
}

void Serial::data_low() { lines().lower(l_.sdata); }

void Serial::shift_bit(bool one) {
  lines().drive(l_.sdata, one);
  clock();
}

void Serial::shift(const Bits& bits) {
  for (bool b : bits) shift_bit(b);
  data_low();
  delays().dly01m();
}

void Serial::mode(bool address, bool data) {
  lines().drive(l_.mode_address, address);
  if (settle_) delays().dly01m();
  lines().drive(l_.mode_data, data);
  delays().dly01m();
}

void Serial::address_mode() { mode(true, false); }
void Serial::data_mode() { mode(false, true); }
void Serial::idle_mode() { mode(false, false); }

void Serial::shift_address(int row) {
  address_mode();
  for (int i = 0; i < 6; ++i) shift_bit(row >> i & 1);
  data_low();
  delays().dly01m();
}

void Serial::set_vhh(int code) {
  const int most = 0xFF - pins().profile().voltages.vhh_offset;
  pins().setvhh(std::uint16_t(std::clamp(code, 0, most)));
}

void Serial::set_vop(int code) {
  const int most = 0xFF - pins().profile().voltages.vop_offset;
  pins().setvop(std::uint16_t(std::clamp(code, 0, most)));
}

void Serial::vhh_on(int from, int to, bool pause) {
  lines().raise(l_.vhh);
  if (pause) delays().dly01m();
  lines().raise(port::vhh_switch(l_.vhh));
  for (int v = from; v <= to; ++v) set_vhh(v);
}

void Serial::vhh_off() {
  lines().lower(port::vhh_switch(l_.vhh));
  lines().lower(l_.vhh);
}

void Serial::strobe(int ms) {
  lines().raise(l_.stb);
  delays().waitms(std::uint16_t(ms));
  lines().lower(l_.stb);
}

}  // namespace palce_walk
