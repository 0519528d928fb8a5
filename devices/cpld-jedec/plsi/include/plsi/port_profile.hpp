#pragma once
// The port profile of plsi-cpld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace plsi {

port::PortProfile port_profile();

}  // namespace plsi
