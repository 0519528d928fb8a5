#pragma once
// The port profile of max5000-cpld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace max5000 {

port::PortProfile port_profile();

}  // namespace max5000
