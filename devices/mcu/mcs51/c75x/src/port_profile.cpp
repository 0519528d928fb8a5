#include "c75x/port_profile.hpp"

namespace c75x {

port::PortProfile port_profile() {
  port::PortProfile p =
      port::recalibrating_port(port::initio_preset::registers_no_f6(), port::key_pending_initio_button());
  p.pins.disvcc = port::StepList().wait_ms(100).append(port::disvcc_base());
  p.delays.first_factor_one = true;
  return p;
}

}  // namespace c75x
