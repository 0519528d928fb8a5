#pragma once
// The port profile of atf1500-cpld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace atf1500 {

port::PortProfile port_profile();

}  // namespace atf1500
