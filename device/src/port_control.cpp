#include "device/port_control.hpp"

namespace device {

void PortControl::initio() { port_.pins.initio(); }
void PortControl::defio() { port_.pins.defio(); }
void PortControl::setvop(int code) { port_.pins.setvop(std::uint16_t(code)); }
void PortControl::setvhh(int code) { port_.pins.setvhh(std::uint16_t(code)); }
void PortControl::setvcc(int code) { port_.pins.setvcc(std::uint16_t(code)); }
void PortControl::envcc() { port_.pins.envcc_ramp(); }
void PortControl::disvcc() { port_.pins.disvcc(); }
void PortControl::check_tm300() { port_.checks.check_tm300(); }
std::uint16_t PortControl::buttonhit() {
  return port_.checks.profile().button.has_waitbutton ? port_.checks.waitbutton() : port_.checks.buttonhit();
}
void PortControl::ledon() { port_.pins.ledon(); }
void PortControl::ledoff() { port_.pins.ledoff(); }
int PortControl::check_pac() { return port_.checks.check_pac(); }

}  // namespace device
