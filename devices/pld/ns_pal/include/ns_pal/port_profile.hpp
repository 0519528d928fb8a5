#pragma once
// The port profile of pal16l8d-pal: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace ns_pal {

port::PortProfile port_profile();

}  // namespace ns_pal
