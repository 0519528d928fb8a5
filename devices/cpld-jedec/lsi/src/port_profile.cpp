#include "lsi/port_profile.hpp"

namespace lsi {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.disvcc_dac = port::disvcc_base();
  p.pins.envcc_ramp = port::vcc_ramp(0x02, 0xEE, 0x02, 130);
  return p;
}

}  // namespace lsi
