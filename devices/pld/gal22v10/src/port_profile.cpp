#include "gal22v10/port_profile.hpp"

namespace gal22v10 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.pins.disvcc_dac = port::disvcc_dac_to_rest();
  // other1, E3h, E4h and EDh set together, then written, then the DAC ramp.
  p.pins.envcc_ramp = port::StepList()
                          .keep(port::latch::kOther1, 0x3F)
                          .bits(port::latch::kOther1, 0x80)
                          .bits(0xE3, 0x80)
                          .bits(0xE4, 0x0A)
                          .bits(0xED, 0x0E)
                          .write(port::latch::kOther1)
                          .write(0xE3)
                          .write(0xE4)
                          .write(0xED)
                          .ramp(51, 132);
  return p;
}

}  // namespace gal22v10
