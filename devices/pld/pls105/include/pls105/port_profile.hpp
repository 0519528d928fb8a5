#pragma once
// The port profile of pls105-fpls: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace pls105 {

port::PortProfile port_profile();

}  // namespace pls105
