#pragma once
// The port profile of hc705b5-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace hc705b5 {

port::PortProfile port_profile();

}  // namespace hc705b5
