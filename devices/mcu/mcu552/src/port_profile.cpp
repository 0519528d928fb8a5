#include "mcu552/port_profile.hpp"

namespace mcu552 {

port::PortProfile port_profile() {
  return port::recalibrating_port(port::initio_preset::registers_no_f6(), port::key_pending_initio_button());
}

}  // namespace mcu552
