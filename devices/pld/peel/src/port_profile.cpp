#include "peel/port_profile.hpp"

namespace peel {

port::PortProfile peel22cv10_port() {
  port::PortProfile p = port::reference_port();
  p.pins.initio = port::initio_preset::led_kept();
  p.operator_checks.button.led_off = true;
  return p;
}

port::PortProfile peel18cv8_port() {
  port::PortProfile p = port::reference_port();
  p.pins.initio = port::initio_preset::led_kept();
  p.pins.disvcc = port::disvcc_base().clear_bits(port::latch::kOther1, 0xC0);
  p.operator_checks.button.led_off = true;
  p.delays.dly10u_immediate = true;
  return p;
}

}  // namespace peel
