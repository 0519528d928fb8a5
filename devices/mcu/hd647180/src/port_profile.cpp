#include "hd647180/port_profile.hpp"

namespace hd647180 {

port::PortProfile port_profile() { return port::waiting_mcu_port(); }

}  // namespace hd647180
