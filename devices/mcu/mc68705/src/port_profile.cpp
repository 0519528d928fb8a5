#include "mc68705/port_profile.hpp"

namespace mc68705 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.operator_checks.button.led_off = true;
  return p;
}

}  // namespace mc68705
