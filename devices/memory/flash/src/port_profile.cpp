#include "flash/port_profile.hpp"

namespace flash {

port::PortProfile flash28f400_port() {
  port::PortProfile p = port::edition2_port("V3.33", port::AttributeOrder::AttributesFirst);
  p.operator_checks.button.two_readers = true;
  return p;
}

port::PortProfile flash29f1610_port() {
  port::PortProfile p = port::edition2_port("V3.01", port::AttributeOrder::AttributesFirst);
  p.pins.initio =
      port::initio_preset::base().write(port::latch::kOther1).append(port::initio_preset::register_block());
  p.operator_checks.button.two_readers = true;
  return p;
}

}  // namespace flash
