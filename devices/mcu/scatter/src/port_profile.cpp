#include "scatter/port_profile.hpp"

namespace scatter {

port::PortProfile h8_otp_port() { return port::waiting_mcu_port(); }

port::PortProfile hd6475208_port() {
  port::PortProfile p = port::waiting_mcu_port();
  p.pins.defio_wait_ms = 500;
  return p;
}

port::PortProfile tms320e_port() { return port::edition2_port("V3.20"); }

}  // namespace scatter
