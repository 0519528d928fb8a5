#include "eprom_gang/port_profile.hpp"

namespace eprom_gang {

namespace {

// The 27C512 programs: the defio wait, every DAC sum clamped, the pending-key button with
// the LED off, the reference factors stored.
port::PortProfile port27(const port::StepList& initio) {
  port::PortProfile p = port::plain_port();
  p.pins.initio = initio;
  p.pins.defio_wait_ms = 500;
  p.pins.voltages = port::clamped_voltages();
  p.operator_checks.button = {.form = port::ButtonForm::KeyPending, .led_off = true};
  p.delays.stored = port::FactorSet::Reference;
  return p;
}

}  // namespace

port::PortProfile split27_port() {
  // The LED bit kept; bits 6 and 7 of other1 set on the later model.
  return port27(port::initio_preset::base()
                    .keep(port::latch::kOther1, port::latch::kLedBit)
                    .bits(port::latch::kOther1, 0xC0, port::When::NotTm300)
                    .write(port::latch::kOther1));
}

port::PortProfile gang27_port() { return port27(port::initio_preset::led_kept()); }

port::PortProfile eprom32_port() {
  port::PortProfile p = port::reference_port();
  p.pins.defio_wait_ms = 500;
  p.operator_checks.button = {.form = port::ButtonForm::Sampling, .led_off = true};
  p.delays.dly10u_immediate = true;
  return p;
}

port::PortProfile eprom16_port() {
  port::PortProfile p = port::reference_port();
  p.pins.voltages = {.vop_offset = 8, .vhh_offset = 10, .vcc_offset = 15};
  p.pins.defio_wait_ms = 500;
  p.operator_checks.button = {.form = port::ButtonForm::Sampling, .led_off = true};
  p.delays.divisor = 55;
  p.delays.dly10u_immediate = true;
  return p;
}

}  // namespace eprom_gang
