#pragma once
// The port profile of upd71p301-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace upd71p301 {

port::PortProfile port_profile();

}  // namespace upd71p301
