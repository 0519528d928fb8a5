#include "cy7c361/port_profile.hpp"

namespace cy7c361 {

port::PortProfile port_profile() {
  return port::recalibrating_port(port::initio_preset::registers_no_f6(), port::key_any_button());
}

}  // namespace cy7c361
