#include "gal26cv12/port_profile.hpp"

namespace gal26cv12 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.disvcc_dac = port::disvcc_dac_to_rest();
  p.pins.envcc_ramp = port::vcc_ramp(0x80, 0xED, 0x08, 128);
  return p;
}

}  // namespace gal26cv12
