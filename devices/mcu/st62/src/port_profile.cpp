#include "st62/port_profile.hpp"

namespace st62 {

port::PortProfile port_profile() {
  port::PortProfile p = port::plain_port();
  p.pins.initio = port::initio_preset::led_kept();
  p.pins.disvcc = port::StepList().load(0xEE, 0).load(0xF2, 0);
  p.operator_checks.button = port::waiting_button();
  return p;
}

}  // namespace st62
