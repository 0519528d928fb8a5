#pragma once
// The port profile of 8748-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace mcs48 {

port::PortProfile port_profile();

}  // namespace mcs48
