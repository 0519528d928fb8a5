#include "cdp18u42/port_profile.hpp"

namespace cdp18u42 {

port::PortProfile port_profile() { return port::edition2_port("V3.08"); }

}  // namespace cdp18u42
