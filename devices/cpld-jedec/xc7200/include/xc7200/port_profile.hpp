#pragma once
// The port profile of xc7200-epld and xc73108-epld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace xc7200 {

port::PortProfile port_profile();

}  // namespace xc7200
