#include "epld/port_profile.hpp"

namespace epld {

port::PortProfile port_profile() { return port::reference_port(); }

port::PortProfile ep1210_port() {
  port::PortProfile p = port::reference_port();
  p.pins.disvcc = port::disvcc_base().clear_bits(port::latch::kOther1, 0xC0);
  p.delays.composite_short = true;
  return p;
}

}  // namespace epld
