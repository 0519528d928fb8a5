#include "m34250/port_profile.hpp"

namespace m34250 {

port::PortProfile port_profile() {
  port::PortProfile p = port::plain_port();
  p.pins.voltages = {.vop_offset = 5, .vhh_offset = 10, .vcc_offset = 13};
  p.operator_checks.button = port::ef_waiting_button();
  return p;
}

}  // namespace m34250
