#include "phd48n22/port_profile.hpp"

namespace phd48n22 {

port::PortProfile port_profile() { return port::reference_port(); }

}  // namespace phd48n22
