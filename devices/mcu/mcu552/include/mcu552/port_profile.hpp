#pragma once
// The port profile of mcu-87c552: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace mcu552 {

port::PortProfile port_profile();

}  // namespace mcu552
