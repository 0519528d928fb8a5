#pragma once
// The port profile of nm95-eeprom: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace nm95 {

port::PortProfile port_profile();

}  // namespace nm95
