#include "hmcs400/port_profile.hpp"

namespace hmcs400 {

port::PortProfile port_profile() { return port::waiting_mcu_port(); }

}  // namespace hmcs400
