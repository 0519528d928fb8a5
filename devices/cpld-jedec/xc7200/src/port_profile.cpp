/*
 * Takes the reference port and replaces only its initio preset.
 */
#include "xc7200/port_profile.hpp"

namespace xc7200 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.initio = port::initio_preset::other1_unchanged();
  return p;
}

}  // namespace xc7200
