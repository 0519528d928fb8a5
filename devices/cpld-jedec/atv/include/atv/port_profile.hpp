#pragma once
// The port profile of plv2500-pld and plv5000-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace atv {

// plv2500-pld.
port::PortProfile plv2500_port();
// plv5000-pld.
port::PortProfile plv5000_port();

}  // namespace atv
