#pragma once
// The port profile of z86e40-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace z86e40 {

port::PortProfile port_profile();

}  // namespace z86e40
