#pragma once
// The port profile of peel18cv8 and peel22cv10: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace peel {

// peel22cv10.
port::PortProfile peel22cv10_port();
// peel18cv8.
port::PortProfile peel18cv8_port();

}  // namespace peel
