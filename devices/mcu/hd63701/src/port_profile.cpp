#include "hd63701/port_profile.hpp"

namespace hd63701 {

port::PortProfile port_profile() {
  port::PortProfile p = port::box_table_port(3, "V3.19");
  p.pins.defio_wait_ms = 500;
  return p;
}

}  // namespace hd63701
