#include "z86e40/port_profile.hpp"

namespace z86e40 {

port::PortProfile port_profile() {
  port::PortProfile p = port::plain_port();
  p.operator_checks.button = port::waiting_button();
  return p;
}

}  // namespace z86e40
