#pragma once
// The port profile of cy7c370-cpld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace cy7c370 {

port::PortProfile port_profile();

}  // namespace cy7c370
