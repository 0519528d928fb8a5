#include "hc711/port_profile.hpp"

namespace hc711 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.initio = port::initio_preset::other1_unchanged();
  p.operator_checks.button = port::key_filtered_button("1234");
  return p;
}

}  // namespace hc711
