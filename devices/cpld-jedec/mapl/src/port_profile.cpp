#include "mapl/port_profile.hpp"

namespace mapl {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.disvcc_dac = port::disvcc_dac_to_rest();
  return p;
}

}  // namespace mapl
