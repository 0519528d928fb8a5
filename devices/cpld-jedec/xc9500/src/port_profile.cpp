#include "xc9500/port_profile.hpp"

namespace xc9500 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.initio = port::initio_preset::other1_unchanged();
  p.pins.voltages = {.vop_offset = 5, .vhh_offset = 10, .vcc_offset = 15};
  p.operator_checks.button = port::key_filtered_button("10");
  return p;
}

}  // namespace xc9500
