#pragma once
// The port profile of cy7c27x-prom: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace cy7c27x {

port::PortProfile port_profile();

}  // namespace cy7c27x
