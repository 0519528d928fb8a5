#pragma once
// The port profile of pic16-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace pic16 {

port::PortProfile port_profile();

}  // namespace pic16
