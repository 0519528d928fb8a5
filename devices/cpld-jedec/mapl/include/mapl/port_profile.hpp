#pragma once
// The port profile of mapl-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace mapl {

port::PortProfile port_profile();

}  // namespace mapl
