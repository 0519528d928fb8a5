#include "plhs473/port_profile.hpp"

namespace plhs473 {

port::PortProfile port_profile() { return port::reference_port(); }

}  // namespace plhs473
