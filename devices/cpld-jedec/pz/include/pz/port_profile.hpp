#pragma once
// The port profile of pz5032-cpld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace pz {

port::PortProfile port_profile();

}  // namespace pz
