#pragma once
// The port profile of hd63701-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hd63701 {

port::PortProfile port_profile();

}  // namespace hd63701
