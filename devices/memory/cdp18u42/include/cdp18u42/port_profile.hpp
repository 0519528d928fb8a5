#pragma once
// The port profile of cdp18u42-prom: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace cdp18u42 {

port::PortProfile port_profile();

}  // namespace cdp18u42
