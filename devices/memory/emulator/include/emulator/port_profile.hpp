#pragma once
// The port profile of eprom-emulator: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace emulator {

port::PortProfile port_profile();

}  // namespace emulator
