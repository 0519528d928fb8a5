#pragma once
// The port profile of 82hs-prom and mb7100-prom: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace fuse_prom {

// 82hs-prom.
port::PortProfile prom82hs_port();
// mb7100-prom.
port::PortProfile mb7100_port();

}  // namespace fuse_prom
