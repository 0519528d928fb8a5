#include "atf1500/port_profile.hpp"

namespace atf1500 {

port::PortProfile port_profile() {
  port::PortProfile p = port::plain_port();
  p.pins.initio = port::initio_preset::led_kept();
  p.operator_checks.button = port::key_any_button();
  return p;
}

}  // namespace atf1500
