#pragma once
// The port profile of cy7c330-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace cy7c330 {

port::PortProfile port_profile();

}  // namespace cy7c330
