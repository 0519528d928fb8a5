#include "hc705k1/port_profile.hpp"

namespace hc705k1 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.initio = port::initio_preset::base().set_bits(port::latch::kOther1, 0x80);
  p.operator_checks.button = port::key_filtered_button("12345");
  return p;
}

}  // namespace hc705k1
