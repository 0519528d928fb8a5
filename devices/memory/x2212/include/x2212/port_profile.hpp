#pragma once
// The port profile of x2212-novram: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace x2212 {

port::PortProfile port_profile();

}  // namespace x2212
