#include "ns_pal/port_profile.hpp"

namespace ns_pal {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.disvcc_dac = port::disvcc_base();
  p.pins.envcc_ramp = port::StepList()
                          .set_bits(0xE4, 0x80)
                          .set_bits(0xED, 0x01)
                          .set_bits(0xE3, 0x20)
                          .set_bits(0xED, 0x20)
                          .ramp(50, 143);
  return p;
}

}  // namespace ns_pal
