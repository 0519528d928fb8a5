#pragma once
// The port profile of eps464-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace eps464 {

port::PortProfile port_profile();

}  // namespace eps464
