/*
 * Takes the reference port profile and sets led_off in its button check.
 */
#include "memory_card/port_profile.hpp"

namespace memory_card {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.operator_checks.button.led_off = true;
  return p;
}

}  // namespace memory_card
