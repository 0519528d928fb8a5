#pragma once
// The port profile of mc68701-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace mc68701 {

port::PortProfile port_profile();

}  // namespace mc68701
