#include "emulator/port_profile.hpp"

namespace emulator {

port::PortProfile port_profile() {
  port::PortProfile p = port::box_table_port(3, "V3.28");
  p.pins.initio = port::initio_preset::registers_kind2_led_kept();
  p.pins.voltages.clamp_vcc = true;
  return p;
}

}  // namespace emulator
