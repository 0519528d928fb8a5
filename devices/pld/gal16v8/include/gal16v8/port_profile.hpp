#pragma once
// The port profile of gal16v8-pld and gal20v8-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace gal16v8 {

// gal16v8-pld.
port::PortProfile gal16v8_port();
// gal20v8-pld.
port::PortProfile gal20v8_port();

}  // namespace gal16v8
