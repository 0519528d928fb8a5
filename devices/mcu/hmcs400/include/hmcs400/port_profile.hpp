#pragma once
// The port profile of hd4074-mcu and hd4074418-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hmcs400 {

port::PortProfile port_profile();

}  // namespace hmcs400
