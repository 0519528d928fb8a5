#include "palce_v8/port_profile.hpp"

namespace palce_v8 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.disvcc_dac = port::disvcc_base();
  return p;
}

}  // namespace palce_v8
