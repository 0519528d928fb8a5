#pragma once
// The port profile of hd647180-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hd647180 {

port::PortProfile port_profile();

}  // namespace hd647180
