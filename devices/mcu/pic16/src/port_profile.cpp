#include "pic16/port_profile.hpp"

namespace pic16 {

port::PortProfile port_profile() {
  port::PortProfile p = port::box_table_port(3, "V3.32");
  p.pins.voltages = {.vop_offset = 6, .vhh_offset = 10, .vcc_offset = 6};
  p.operator_checks.pac.form = port::PacForm::AlwaysRead;
  return p;
}

}  // namespace pic16
