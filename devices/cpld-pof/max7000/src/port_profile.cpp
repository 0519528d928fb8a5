#include "max7000/port_profile.hpp"

namespace max7000 {

port::PortProfile epm7000_port() { return port::edition2_port("V3.16"); }

port::PortProfile epm7032_port() { return port::edition2_port("V3.10"); }

}  // namespace max7000
