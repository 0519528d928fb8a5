#pragma once
// The port profile of eeprom-28c256: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace eeprom_gang {

port::PortProfile port_profile();

}  // namespace eeprom_gang
