#pragma once
// The port profile of tmp47p-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace tmp47p {

port::PortProfile port_profile();

}  // namespace tmp47p
