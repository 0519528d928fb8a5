#pragma once
// The port profile of 87c196-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace mcs96 {

port::PortProfile port_profile();

}  // namespace mcs96
