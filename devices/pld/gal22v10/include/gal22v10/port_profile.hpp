#pragma once
// The port profile of gal22v10-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace gal22v10 {

port::PortProfile port_profile();

}  // namespace gal22v10
