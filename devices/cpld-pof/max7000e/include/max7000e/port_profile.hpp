#pragma once
// The port profile of epm7128e-7160e and epm7192e-7256e: edition words, delay set, pin driver and operator
// checks.

#include "port/port.hpp"

namespace max7000e {

port::PortProfile port_profile();

}  // namespace max7000e
