#pragma once
// The port profile of gal26cv12-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace gal26cv12 {

port::PortProfile port_profile();

}  // namespace gal26cv12
