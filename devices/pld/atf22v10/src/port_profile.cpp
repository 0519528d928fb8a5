#include "atf22v10/port_profile.hpp"

namespace atf22v10 {

port::PortProfile port_profile() {
  return port::recalibrating_port(port::initio_preset::base(), port::key_any_button());
}

}  // namespace atf22v10
