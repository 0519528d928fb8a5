/*
 * Builds a port profile from the edition2_port base, overriding two fields.
 */
#include "eeprom_gang/port_profile.hpp"

namespace eeprom_gang {

port::PortProfile port_profile() {
  port::PortProfile p = port::edition2_port("V3.22", port::AttributeOrder::AttributesFirst);
  // Replaces the base's initio as a whole; nothing is merged.
  p.pins.initio = port::initio_preset::led_kept().raw(0xF6, 0x80).load(0x01, 0).load(0x02, 0);
  p.operator_checks.button.two_readers = true;
  return p;
}

}  // namespace eeprom_gang
