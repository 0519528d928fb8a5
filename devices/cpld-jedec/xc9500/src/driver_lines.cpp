// The pin routines of each device class: which latch bits carry which signal.
#include "xc9500/driver.hpp"

namespace xc9500 {

using cpld_kit::byte_lines;
using port::ttl_line;

ClassLines class_lines(DeviceClass c) {
  ClassLines l;
  cpld_kit::WordBusLines& b = l.bus;
  b.data.lines = byte_lines(4, 0, 8);
  b.data.writes = {0xE4};
  b.data.reads = {0xE4};
  b.mode.lines = {{0, ttl_line(2, 0x01)}, {1, ttl_line(2, 0x02)}, {2, ttl_line(2, 0x04)}, {4, ttl_line(2, 0x10)}};
  b.mode.writes = {0xE2};
  b.mode_strobe = {ttl_line(2, 0x20), true};
  b.program = {ttl_line(2, 0x40), false};
  b.read = {ttl_line(2, 0x80), false};
  b.address.lines = byte_lines(0, 0, 8);
  b.address.writes = {0xE0, 0xE1};
  if (c == DeviceClass::Xc9536) {
    // Address bits 8-13 on E1h bits 0-5; data bit 3 also on E1h bit 6 (pin 15).
    const auto high = byte_lines(1, 8, 6);
    b.address.lines.insert(b.address.lines.end(), high.begin(), high.end());
    b.data.lines.push_back({3, ttl_line(1, 0x40)});
    b.data.writes.push_back(0xE1);
    b.data.reads.push_back(0xE1);
    l.control = ttl_line(3, 0x02);
    l.vop_pin = ttl_line(3, 0x01);
    l.supply = ttl_line(3, 0x60);
  } else {
    const auto high = byte_lines(1, 8, 8);
    b.address.lines.insert(b.address.lines.end(), high.begin(), high.end());
    l.control = ttl_line(3, 0x10);
    l.vop_pin = ttl_line(3, 0x20);
    l.supply = ttl_line(3, 0xC0);
  }
  l.vop_switch = port::vop_switch(l.vop_pin);
  l.supply_switch = port::vhh_switch(l.supply);
  return l;
}

void Xc9500Driver::vcc_on() {
  lines().stage(lines_.supply, true);
  lines().stage(lines_.supply_switch, true);
  lines().write(lines_.supply);
  lines().write(lines_.supply_switch);
}

void Xc9500Driver::vcc_off() { lines().lower(lines_.supply_switch); }

void Xc9500Driver::vop_on() {
  lines().stage(lines_.vop_pin, true);
  lines().stage(lines_.vop_switch, true);
  lines().write(lines_.vop_switch);
  lines().write(lines_.vop_pin);
}

void Xc9500Driver::vop_off() { lines().lower(lines_.vop_switch); }

// The VCC DAC 97 (82 + 15) while on, 15 when off; VHH trunc(v x 2/3) + 10.
void Xc9500Driver::setlevels(int v) {
  lines().load(port::latch::kVccDac, v != 0 ? 97 : 15);
  lines().load(port::latch::kVhhDac, std::uint8_t(v * 2 / 3 + 10));
}

}  // namespace xc9500
