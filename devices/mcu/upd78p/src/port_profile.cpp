#include "upd78p/port_profile.hpp"

namespace upd78p {

port::PortProfile port_profile() {
  port::PortProfile p = port::edition2_port("V3.20");
  p.operator_checks.tm300.f6_value = 0x8F;
  return p;
}

}  // namespace upd78p
