#include "gal16v8/port_profile.hpp"

namespace gal16v8 {

port::PortProfile gal16v8_port() {
  port::PortProfile p = port::reference_port();
  p.pins.disvcc_dac = port::disvcc_dac_to_rest();
  p.pins.envcc_ramp = port::vcc_ramp(0x20, 0xED, 0x20, 132);
  return p;
}

port::PortProfile gal20v8_port() {
  port::PortProfile p = port::reference_port();
  p.pins.disvcc_dac = port::disvcc_dac_to_rest();
  p.pins.envcc_ramp = port::vcc_ramp(0x80, 0xED, 0x08, 132);
  return p;
}

}  // namespace gal16v8
