#pragma once
// The port profile of ep1810-epld, ep324-epld and ep1210-epld: edition words, delay set, pin driver and
// operator checks.

#include "port/port.hpp"

namespace epld {

// ep1810-epld and ep324-epld.
port::PortProfile port_profile();
// ep1210-epld.
port::PortProfile ep1210_port();

}  // namespace epld
