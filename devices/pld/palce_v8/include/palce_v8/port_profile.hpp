#pragma once
// The port profile of palce16v8-pld and palce20v8-pld: edition words, delay set, pin driver and operator
// checks.

#include "port/port.hpp"

namespace palce_v8 {

port::PortProfile port_profile();

}  // namespace palce_v8
