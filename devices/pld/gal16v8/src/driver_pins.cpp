// The pin routines of the V8 gang driver.
#include "gal16v8/driver.hpp"

namespace gal16v8 {

GalDriver::GalDriver(port::Port& port, GalVariant variant, const device::Selection& selection, console::Buffer& work)
    : port_(port), variant_(std::move(variant)), selection_(selection), work_(work) {}

void GalDriver::pins_idle_gal() { lines().apply(ns() ? variant_.sets.idle_ns : variant_.sets.idle); }

void GalDriver::pins_edit_gal() { lines().apply(variant_.sets.edit); }

void GalDriver::set_row_gal(int row) { lines().put(variant_.pins.row, unsigned(row)); }

void GalDriver::sclk_pulse() { lines().pulse(variant_.pins.sclk, true); }

void GalDriver::shift_bit_gal(std::uint8_t c) {
  lines().drive(variant_.pins.sdin, c != '0');
  sclk_pulse();
}

void GalDriver::stb_pulse_gal() { lines().pulse(variant_.pins.stb, false); }

void GalDriver::stb_pulse_long_gal() {
  lines().lower(variant_.pins.stb);
  port_.delays.dly01m();
  lines().raise(variant_.pins.stb);
}

void GalDriver::pgm_pulse_gal(int ms) {
  lines().raise(variant_.pins.pv);
  lines().lower(variant_.pins.stb);
  port_.delays.waitms(std::uint16_t(ms));
  port_.delays.dly05m();
  lines().raise(variant_.pins.stb);
  lines().lower(variant_.pins.pv);
}

void GalDriver::erase_pulse_gal(int ms) {
  const port::LineSet& on = variant_.sets.erase;
  lines().apply(on);
  port_.delays.dly5m();
  lines().lower(variant_.pins.stb);
  port_.delays.waitms(std::uint16_t(ms));
  port_.delays.dly05m();
  lines().raise(variant_.pins.stb);
  lines().apply(on.lowered());
  port_.delays.dly5m();
}

char GalDriver::read_bit_gal(int s) {
  const bool high = lines().read(variant_.pins.sdout[std::size_t(s)]);
  sclk_pulse();
  return high ? '1' : '0';
}

void GalDriver::edit_on_gal() {
  const port::LatchLine edit = variant_.pins.edit;
  lines().raise(edit);
  port_.delays.dly01m();
  lines().raise(port::vop_switch(edit));
}

void GalDriver::edit_off_gal() {
  const port::LatchLine edit = variant_.pins.edit;
  lines().load(port::latch::kVopDac, 49);  // the Vop level 43
  port_.delays.dly1m();
  port_.delays.dly2m();
  lines().stage(port::vop_switch(edit), false);
  lines().stage(edit, false);
  lines().write(port::vop_switch(edit));
  port_.delays.dly01m();
  lines().write(edit);
}

void GalDriver::powerdown_gal() {
  ttl_e1e2_low();
  pins_idle_gal();
  port_.delays.dly01m();
  edit_off_gal();
  port_.delays.waitms(20);
  lines().lower(variant_.pins.stb);
  port_.delays.dly01m();
  port_.pins.disvcc_dac();
  port_.pins.levels_off_to_idle();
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
