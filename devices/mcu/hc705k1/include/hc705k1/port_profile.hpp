#pragma once
// The port profile of hc705k1-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hc705k1 {

port::PortProfile port_profile();

}  // namespace hc705k1
