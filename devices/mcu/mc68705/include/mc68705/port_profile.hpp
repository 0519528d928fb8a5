#pragma once
// The port profile of mc68705-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace mc68705 {

port::PortProfile port_profile();

}  // namespace mc68705
