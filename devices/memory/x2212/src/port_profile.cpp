#include "x2212/port_profile.hpp"

namespace x2212 {

port::PortProfile port_profile() {
  port::PortProfile p = port::edition2_port("V3.15", port::AttributeOrder::AttributesFirst);
  p.operator_checks.button.two_readers = true;
  return p;
}

}  // namespace x2212
