#include "mcs51/port_profile.hpp"

namespace mcs51 {

port::PortProfile port_profile() {
  port::PortProfile p = port::recalibrating_port(port::initio_preset::base()
                                                     .load(port::latch::kOther1, 0)
                                                     .append(port::initio_preset::registers_zero())
                                                     .load(0x06, 0xFF),
                                                 port::key_pending_initio_button());
  p.pins.disvcc = port::StepList().load(0xED, 0).clear_bits(port::latch::kOther1, 0x01).load(0xEE, 0);
  return p;
}

}  // namespace mcs51
