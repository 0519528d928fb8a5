#pragma once
// The port profile of 87c751-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace c75x {

port::PortProfile port_profile();

}  // namespace c75x
