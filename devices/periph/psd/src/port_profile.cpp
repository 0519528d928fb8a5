#include "psd/port_profile.hpp"

namespace psd {

port::PortProfile psd3_port() {
  port::PortProfile p = port::reference_port();
  p.pins.voltages = {.vop_offset = 5, .vhh_offset = 14, .vcc_offset = 15};
  p.operator_checks.button.led_off = true;
  return p;
}

port::PortProfile psd4_port() {
  port::PortProfile p = port::reference_port();
  p.pins.voltages = {.vop_offset = 3, .vhh_offset = 10, .vcc_offset = 11};
  p.operator_checks.button = port::key_filtered_button("Ss");
  p.operator_checks.button.led_off = true;
  return p;
}

}  // namespace psd
