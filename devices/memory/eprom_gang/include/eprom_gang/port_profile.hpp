#pragma once
// The port profile of eprom-27c512, 27c512-gang, eprom-32pin and eprom16-40pin: edition words, delay set, pin
// driver and operator checks.

#include "port/port.hpp"

namespace eprom_gang {

// eprom-27c512.
port::PortProfile split27_port();
// 27c512-gang.
port::PortProfile gang27_port();
// eprom-32pin.
port::PortProfile eprom32_port();
// eprom16-40pin.
port::PortProfile eprom16_port();

}  // namespace eprom_gang
