#pragma once
// The port profile of 97c100-mcu: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace c100 {

port::PortProfile port_profile();

}  // namespace c100
