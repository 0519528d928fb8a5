#pragma once
// The port profile of tms370-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace tms370 {

port::PortProfile port_profile();

}  // namespace tms370
