#pragma once
// The port profile of hc705sr3-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hc705sr3 {

port::PortProfile port_profile();

}  // namespace hc705sr3
