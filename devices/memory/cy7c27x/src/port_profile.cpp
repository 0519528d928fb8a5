#include "cy7c27x/port_profile.hpp"

namespace cy7c27x {

port::PortProfile port_profile() {
  port::PortProfile p = port::plain_port();
  p.pins.initio = port::initio_preset::registers_unconditional();
  p.pins.voltages = port::clamped_voltages();
  p.pins.voltages.vhh_offset = 5;
  p.operator_checks.button = {.form = port::ButtonForm::KeyPending, .led_off = true};
  return p;
}

}  // namespace cy7c27x
