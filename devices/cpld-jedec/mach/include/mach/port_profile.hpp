#pragma once
// The port profile of mach-cpld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace mach {

port::PortProfile port_profile();

}  // namespace mach
