#include "cy7c370/port_profile.hpp"

namespace cy7c370 {

port::PortProfile port_profile() {
  port::PortProfile p = port::plain_port();
  // The LED bit kept after the registers, not before.
  p.pins.initio = port::initio_preset::base()
                      .raw(0xF6, 0x80)
                      .append(port::initio_preset::registers_zero())
                      .append(port::initio_preset::keep_led());
  p.operator_checks.button = port::key_any_button();
  return p;
}

}  // namespace cy7c370
