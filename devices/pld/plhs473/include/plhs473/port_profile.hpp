#pragma once
// The port profile of plhs473-pla: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace plhs473 {

port::PortProfile port_profile();

}  // namespace plhs473
