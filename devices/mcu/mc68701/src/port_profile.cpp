#include "mc68701/port_profile.hpp"

namespace mc68701 {

port::PortProfile port_profile() {
  port::PortProfile p = port::box_table_port(3, "V3.22");
  p.pins.defio_wait_ms = 500;
  return p;
}

}  // namespace mc68701
