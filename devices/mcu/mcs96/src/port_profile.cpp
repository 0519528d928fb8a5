#include "mcs96/port_profile.hpp"

namespace mcs96 {

port::PortProfile port_profile() {
  port::PortProfile p = port::recalibrating_port(port::initio_preset::registers_unconditional(),
                                                 port::key_pending_initio_button());
  p.pins.disvcc = port::disvcc_base().clear_bits(0xE0, 0x51);
  return p;
}

}  // namespace mcs96
