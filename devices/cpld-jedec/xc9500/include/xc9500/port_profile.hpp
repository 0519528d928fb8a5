#pragma once
// The port profile of cpld-xc9500: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace xc9500 {

port::PortProfile port_profile();

}  // namespace xc9500
