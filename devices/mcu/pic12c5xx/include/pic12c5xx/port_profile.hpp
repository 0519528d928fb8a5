#pragma once
// The port profile of pic12c5xx-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace pic12c5xx {

port::PortProfile port_profile();

}  // namespace pic12c5xx
