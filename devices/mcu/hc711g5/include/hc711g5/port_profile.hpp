#pragma once
// The port profile of hc711g5-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hc711g5 {

port::PortProfile port_profile();

}  // namespace hc711g5
