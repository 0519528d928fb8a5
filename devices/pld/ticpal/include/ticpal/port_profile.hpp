#pragma once
// The port profile of ticpal16l8: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace ticpal {

port::PortProfile port_profile();

}  // namespace ticpal
