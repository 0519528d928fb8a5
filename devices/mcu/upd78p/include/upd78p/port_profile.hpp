#pragma once
// The port profile of upd78p-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace upd78p {

port::PortProfile port_profile();

}  // namespace upd78p
