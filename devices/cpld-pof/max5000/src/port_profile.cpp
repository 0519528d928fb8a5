#include "max5000/port_profile.hpp"

namespace max5000 {

port::PortProfile port_profile() {
  port::PortProfile p = port::edition2_port("V3.37");
  p.pins.initio = port::initio_preset::registers_full().load(0xEF, 0);
  return p;
}

}  // namespace max5000
