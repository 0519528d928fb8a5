#pragma once
// The port profile of st62t-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace st62 {

port::PortProfile port_profile();

}  // namespace st62
