#pragma once
// The port profile of pml2552-pld and pml2852-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace pml {

port::PortProfile port_profile();

}  // namespace pml
