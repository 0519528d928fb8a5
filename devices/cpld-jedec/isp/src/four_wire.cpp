#include "cpld_isp/four_wire.hpp"

namespace cpld_isp {

FourWireIsp::FourWireIsp(port::Port& port, IspLines lines, IspSupply supply)
    : port_(port), lines_(lines), supply_(supply), chain_(port.lines, {lines.sdi, lines.sclk, lines.sdo, true, false}) {}

void FourWireIsp::clock() {
  port_.lines.drive(lines_.sclk, true);
  port_.delays.dly10u();
  port_.lines.drive(lines_.sclk, false);
}

void FourWireIsp::execute() {
  mode(true);
  data(true);
  port_.delays.dly10u();
  clock();
  port_.delays.dly10u();
}

void FourWireIsp::idle() {
  mode(false);
  data(false);
  port_.delays.dly10u();
  clock();
  port_.delays.dly10u();
}

void FourWireIsp::data_bit(bool bit) {
  data(bit);
  clock();
}

bool FourWireIsp::read_bit() { return chain_.sample(); }

void FourWireIsp::bits_from_low(int value, int count) {
  mode(false);
  data(false);
  for (int b = 0; b < count; ++b) data_bit((value >> b) & 1);
  port_.delays.dly10u();
}

void FourWireIsp::command(int c) { bits_from_low(c, 5); }
void FourWireIsp::address6(int a) { bits_from_low(a, 6); }

void FourWireIsp::address8(int v) {
  mode(false);
  data(false);
  for (int b = 7; b >= 0; --b) data_bit((v >> b) & 1);
  port_.delays.dly10u();
}

void FourWireIsp::address2(int v) {
  mode(false);
  data(false);
  data_bit((v >> 1) & 1);
  data_bit(v & 1);
  port_.delays.dly10u();
}

void FourWireIsp::program_pulse(std::uint16_t ms) {
  execute();
  mode(false);
  data(false);
  command(kIspProgram);
  execute();
  idle();
  wait_ms(ms);
  execute();
  mode(false);
  data(false);
}

void FourWireIsp::verify_load() {
  execute();
  command(kIspVerify);
  execute();
  idle();
  port_.delays.dly10u();
  execute();
}

std::uint8_t FourWireIsp::read_id() {
  mode(true);
  data(false);
  port_.delays.dly10u();
  clock();
  mode(false);
  port_.delays.dly10u();
  std::uint8_t id = 0;
  for (int b = 0; b < 8; ++b) {
    if (read_bit()) id = std::uint8_t(id | 1u << b);
    if (b < 7) clock();
  }
  return id;
}

void FourWireIsp::keep_signals(std::uint8_t kept) {
  port_.io.change_shadow(supply_.signal_latch, kept, 0);
  port_.io.write_latch(supply_.signal_latch);
}

void FourWireIsp::power_on() {
  keep_signals(supply_.kept_on);
  wait_ms(200);
  port_.pins.setvhh(supply_.vhh_level);
  port_.lines.drive(supply_.vhh_switch, true);
  wait_ms(200);
}

void FourWireIsp::power_off() {
  port_.lines.drive(supply_.vhh_switch, false);
  wait_ms(200);
  keep_signals(supply_.kept_off);
  wait_ms(200);
}

void FourWireIsp::power_down() {
  port_.pins.setvhh(0);
  port_.pins.setvop(0);
  wait_ms(200);
  power_off();
  port_.pins.setvcc(0);
  wait_ms(500);
  port_.pins.initio();
}

}  // namespace cpld_isp
