#include "tmp47p/port_profile.hpp"

namespace tmp47p {

port::PortProfile port_profile() { return port::waiting_mcu_port(); }

}  // namespace tmp47p
