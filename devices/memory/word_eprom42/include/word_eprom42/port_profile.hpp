#pragma once
// The port profile of 27c800-eprom and 27c160-eprom: edition words, delay set, pin driver and operator
// checks.

#include "port/port.hpp"

namespace word_eprom42 {

port::PortProfile port_profile();

}  // namespace word_eprom42
