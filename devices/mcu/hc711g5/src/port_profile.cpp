#include "hc711g5/port_profile.hpp"

namespace hc711g5 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.operator_checks.button = port::key_filtered_button("1234");
  return p;
}

}  // namespace hc711g5
