#pragma once
// The port profile of cop8sa-mcu and cop87l-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace cop8 {

// cop8sa-mcu.
port::PortProfile cop8sa_port();
// cop87l-mcu.
port::PortProfile cop87l_port();

}  // namespace cop8
