#include "pls100/port_profile.hpp"

namespace pls100 {

port::PortProfile port_profile() { return port::reference_port(); }

}  // namespace pls100
