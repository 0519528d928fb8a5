#pragma once
// The port profile of h8-otp-mcu, hd6475208-mcu and tms320e-dsp: edition words, delay set, pin driver and
// operator checks.

#include "port/port.hpp"

namespace scatter {

// h8-otp-mcu.
port::PortProfile h8_otp_port();
// hd6475208-mcu.
port::PortProfile hd6475208_port();
// tms320e-dsp.
port::PortProfile tms320e_port();

}  // namespace scatter
