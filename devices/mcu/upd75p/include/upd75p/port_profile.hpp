#pragma once
// The port profile of upd75p-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace upd75p {

port::PortProfile port_profile();

}  // namespace upd75p
