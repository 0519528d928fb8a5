#include "upd71p301/port_profile.hpp"

namespace upd71p301 {

port::PortProfile port_profile() { return port::waiting_mcu_port(); }

}  // namespace upd71p301
