#include "tmp47p20x/port_profile.hpp"

namespace tmp47p20x {

port::PortProfile port_profile() {
  port::PortProfile p = port::waiting_mcu_port();
  p.pins.disvcc = port::StepList().load(0xF3, 0).load(0xED, 0);
  return p;
}

}  // namespace tmp47p20x
