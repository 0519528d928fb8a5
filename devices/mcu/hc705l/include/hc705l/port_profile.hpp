#pragma once
// The port profile of hc705l-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hc705l {

port::PortProfile port_profile();

}  // namespace hc705l
