#pragma once
// The port profile of atf22v10-pld: edition words, delay set, pin driver and operator checks.

#include "port/port.hpp"

namespace atf22v10 {

port::PortProfile port_profile();

}  // namespace atf22v10
