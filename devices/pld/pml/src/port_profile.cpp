#include "pml/port_profile.hpp"

namespace pml {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.voltages = {.vop_offset = 15, .vhh_offset = 16, .vcc_offset = 15};
  p.delays.composite_short = true;
  return p;
}

}  // namespace pml
