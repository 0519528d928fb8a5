#include "gal16v8/gang_protocol.hpp"

namespace gal16v8 {

void supply_off_to_idle(port::Port& port) {
  port.delays.waitms(200);
  port.pins.setvop(0);
  port.pins.setvhh(0);
  port.pins.setvcc(0);
  port.delays.waitms(500);
  port.pins.initio();
}

}  // namespace gal16v8
