#pragma once
// The port profile of epm7000-cpld and epm7032-cpld: edition words, delay set, pin driver and operator
// checks.

#include "port/port.hpp"

namespace max7000 {

// epm7000-cpld.
port::PortProfile epm7000_port();
// epm7032-cpld.
port::PortProfile epm7032_port();

}  // namespace max7000
