#include "upd75p/port_profile.hpp"

namespace upd75p {

port::PortProfile port_profile() {
  port::PortProfile p = port::edition2_port("V3.25", port::AttributeOrder::AttributesFirst);
  p.pins.initio = port::initio_preset::registers_kind2_led_kept();
  p.pins.voltages.settle_ms = 200;
  p.operator_checks.button.two_readers = true;
  return p;
}

}  // namespace upd75p
