#include "max7000e/port_profile.hpp"

namespace max7000e {

port::PortProfile port_profile() { return port::reference_port(); }

}  // namespace max7000e
