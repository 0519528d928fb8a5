#pragma once
// The port profile of flash-28f400 and flash-29f1610: edition words, delay set, pin driver and operator
// checks.

#include "port/port.hpp"

namespace flash {

// flash-28f400.
port::PortProfile flash28f400_port();
// flash-29f1610.
port::PortProfile flash29f1610_port();

}  // namespace flash
