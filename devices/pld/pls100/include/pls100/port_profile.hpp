#pragma once
// The port profile of pls100-fpla: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace pls100 {

port::PortProfile port_profile();

}  // namespace pls100
