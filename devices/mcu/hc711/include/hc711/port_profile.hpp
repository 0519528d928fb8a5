#pragma once
// The port profile of hc711-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hc711 {

port::PortProfile port_profile();

}  // namespace hc711
