#pragma once
// The port profile of epx780-cpld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace epx {

port::PortProfile port_profile();

}  // namespace epx
