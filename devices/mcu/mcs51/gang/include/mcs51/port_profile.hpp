#pragma once
// The port profile of 87c51-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace mcs51 {

port::PortProfile port_profile();

}  // namespace mcs51
