#pragma once
// The port profile of lsi1000-cpld, lsi2000-cpld and lsi3000-cpld: edition words, delay set, pin driver and
// operator checks.

#include "port/port.hpp"

namespace lsi {

port::PortProfile port_profile();

}  // namespace lsi
