#pragma once
// The port profile of hc705bd3-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace bd3 {

port::PortProfile port_profile();

}  // namespace bd3
