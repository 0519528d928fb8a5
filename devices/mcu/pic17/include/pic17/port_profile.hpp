#pragma once
// The port profile of pic17c4x-mcu and pic-17c75x: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace pic17 {

// pic17c4x-mcu.
port::PortProfile pic17c4x_port();
// pic-17c75x.
port::PortProfile pic17c75x_port();

}  // namespace pic17
