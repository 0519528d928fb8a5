#include "word_eprom42/port_profile.hpp"

namespace word_eprom42 {

port::PortProfile port_profile() {
  port::PortProfile p = port::plain_port();
  // E2h bit 1 (pin 18) low from the start.
  p.pins.initio = port::StepList()
                      .reset_shadows()
                      .keep(0xE2, 0xFD)
                      .groups()
                      .switches()
                      .append(port::initio_preset::dacs())
                      .load(port::latch::kOther1, 0)
                      .write(0xEF);
  p.pins.defio_wait_ms = 500;
  p.operator_checks.button = {.form = port::ButtonForm::Sampling, .led_off = true};
  p.delays.stored = port::FactorSet::Reference;
  return p;
}

}  // namespace word_eprom42
