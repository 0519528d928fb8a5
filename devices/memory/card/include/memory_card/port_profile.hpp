#pragma once
// The port profile of memory-card: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace memory_card {

port::PortProfile port_profile();

}  // namespace memory_card
