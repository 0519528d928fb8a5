#pragma once
// The port profile of phd48n22-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace phd48n22 {

port::PortProfile port_profile();

}  // namespace phd48n22
