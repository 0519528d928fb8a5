#include "hc705c/port_profile.hpp"

namespace hc705c {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.operator_checks.button.led_off = true;
  return p;
}

}  // namespace hc705c
