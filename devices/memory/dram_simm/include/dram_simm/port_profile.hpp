#pragma once
// The port profile of dram-simm-test: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace dram_simm {

port::PortProfile port_profile();

}  // namespace dram_simm
