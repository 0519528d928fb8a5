// The pin routines of the V8 gang driver.
#include "gal16v8/driver.hpp"

namespace gal16v8 {

GalDriver::GalDriver(port::Port& port, console::Console& console, const GalVariant& variant,
                     const device::Selection& selection, console::Buffer& work)
    : port_(port), console_(console), variant_(variant), selection_(selection), work_(work) {}

void GalDriver::apply(const LatchMasks& m) {
  auto& ttl = port_.io.TTLODAT;
  for (std::size_t g = 0; g < 4; ++g) ttl[g] = std::uint8_t((ttl[g] & m.keep[g]) | m.set[g]);
  for (int g = 0; g < 4; ++g)
    if (m.writes >> g & 1) write_group(g);
}

void GalDriver::set_bit(const LatchBit& bit, bool high) {
  std::uint8_t& shadow = port_.io.TTLODAT[std::size_t(bit.group)];
  shadow = high ? std::uint8_t(shadow | bit.mask) : std::uint8_t(shadow & ~bit.mask);
}

void GalDriver::pulse_bit(const LatchBit& bit, bool active_high) {
  stroke(bit, active_high);
  stroke(bit, !active_high);
}

void GalDriver::pins_idle_gal() { apply(ns() ? variant_.sets.idle_ns : variant_.sets.idle); }

void GalDriver::pins_edit_gal() { apply(variant_.sets.edit); }

void GalDriver::set_row_gal(int row) {
  for (int b = 0; b < 6; ++b) set_bit(variant_.pins.row[std::size_t(b)], row >> b & 1);
  for (int g : variant_.pins.row_writes) write_group(g);
}

void GalDriver::sclk_pulse() { pulse_bit(variant_.pins.sclk, true); }

void GalDriver::shift_bit_gal(std::uint8_t c) {
  stroke(variant_.pins.sdin, c != '0');
  sclk_pulse();
}

void GalDriver::stb_pulse_gal() { pulse_bit(variant_.pins.stb, false); }

void GalDriver::stb_pulse_long_gal() {
  stroke(variant_.pins.stb, false);
  port_.delays.dly01m();
  stroke(variant_.pins.stb, true);
}

void GalDriver::pgm_pulse_gal(int ms) {
  stroke(variant_.pins.pv, true);
  stroke(variant_.pins.stb, false);
  port_.delays.waitms(std::uint16_t(ms));
  port_.delays.dly05m();
  stroke(variant_.pins.stb, true);
  stroke(variant_.pins.pv, false);
}

void GalDriver::erase_pulse_gal(int ms) {
  const LatchMasks& on = variant_.sets.erase;
  LatchMasks off = on;
  for (std::size_t g = 0; g < 4; ++g) {
    off.keep[g] = std::uint8_t(~on.set[g]);
    off.set[g] = 0;
  }
  apply(on);
  port_.delays.dly5m();
  stroke(variant_.pins.stb, false);
  port_.delays.waitms(std::uint16_t(ms));
  port_.delays.dly05m();
  stroke(variant_.pins.stb, true);
  apply(off);
  port_.delays.dly5m();
}

char GalDriver::read_bit_gal(int s) {
  const LatchBit& out = variant_.pins.sdout[std::size_t(s)];
  const bool high = port_.io.read_index(std::uint8_t(0xE0 + out.group)) & out.mask;
  sclk_pulse();
  return high ? '1' : '0';
}

void GalDriver::edit_on_gal() {
  const LatchBit& edit = variant_.pins.edit;
  stroke(edit, true);
  port_.delays.dly01m();
  port_.io.VOPEN[std::size_t(edit.group)] |= edit.mask;
  port_.io.write_latch(std::uint8_t(0xE8 + edit.group));
}

void GalDriver::edit_off_gal() {
  const LatchBit& edit = variant_.pins.edit;
  port_.io.load_latch(0xE5, 49);  // the Vop level 43
  port_.delays.dly1m();
  port_.delays.dly2m();
  port_.io.VOPEN[std::size_t(edit.group)] &= std::uint8_t(~edit.mask);
  set_bit(edit, false);
  port_.io.write_latch(std::uint8_t(0xE8 + edit.group));
  port_.delays.dly01m();
  write_group(edit.group);
}

void GalDriver::powerdown_gal() {
  ttl_e1e2_low();
  pins_idle_gal();
  port_.delays.dly01m();
  edit_off_gal();
  port_.delays.waitms(20);
  stroke(variant_.pins.stb, false);
  port_.delays.dly01m();
  port_.pins.disvcc_dac();
  port_.delays.waitms(200);
  port_.pins.setvop(0);
  port_.pins.setvhh(0);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
}

void GalDriver::vpp_ramp(int vpp) {
  const int top = std::min(vpp + 1, kVppCeiling);
  for (int level = 121; level <= top; ++level) {
    port_.pins.setvop(std::uint16_t(level));
    port_.delays.dly1m();
  }
  port_.pins.setvop(std::uint16_t(top));
  port_.delays.dly1m();
  port_.pins.setvop(std::uint16_t(vpp));
  port_.delays.dly1m();
  port_.delays.dly10m();
}

}  // namespace gal16v8
