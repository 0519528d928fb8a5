#pragma once
// The port profile of hc705c-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hc705c {

port::PortProfile port_profile();

}  // namespace hc705c
