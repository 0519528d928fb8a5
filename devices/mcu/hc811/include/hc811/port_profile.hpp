#pragma once
// The port profile of 68hc811-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hc811 {

port::PortProfile port_profile();

}  // namespace hc811
