#pragma once
// The port profile of m34250-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace m34250 {

port::PortProfile port_profile();

}  // namespace m34250
