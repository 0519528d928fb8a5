#include "mach5/port_profile.hpp"

namespace mach5 {

port::PortProfile port_profile() {
  return port::recalibrating_port(port::initio_preset::registers_short(), port::key_any_button());
}

}  // namespace mach5
