#include "bd3/port_profile.hpp"

namespace bd3 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.initio = port::initio_preset::base().set_bits(port::latch::kOther1, 0x40);
  return p;
}

}  // namespace bd3
