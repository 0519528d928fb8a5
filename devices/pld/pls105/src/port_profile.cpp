#include "pls105/port_profile.hpp"

namespace pls105 {

port::PortProfile port_profile() { return port::reference_port(); }

}  // namespace pls105
