#include "eps464/port_profile.hpp"

namespace eps464 {

port::PortProfile port_profile() { return port::edition2_port("V3.07"); }

}  // namespace eps464
