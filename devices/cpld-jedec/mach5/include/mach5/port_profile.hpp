#pragma once
// The port profile of cpld-mach5: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace mach5 {

port::PortProfile port_profile();

}  // namespace mach5
