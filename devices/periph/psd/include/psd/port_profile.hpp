#pragma once
// The port profile of psd3xx-periph and psd4xx-periph: edition words, delay set, pin driver and operator
// checks.

#include "port/port.hpp"

namespace psd {

// psd3xx-periph.
port::PortProfile psd3_port();
// psd4xx-periph.
port::PortProfile psd4_port();

}  // namespace psd
