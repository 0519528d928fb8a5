#pragma once
// The port profile of cy7c361-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace cy7c361 {

port::PortProfile port_profile();

}  // namespace cy7c361
