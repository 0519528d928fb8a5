#include "eprom_gang_family/profile.hpp"
#include "eprom_gang/port_profile.hpp"

namespace programs::eprom_32pin {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom-32pin", {{{15, "C. Compare         S. Speed,algo"}, {16, "Z. Target zone"}}, "12345679TMBDPARVCSZQ",
                      "14C6TD237M", true});
  p.port = eprom_gang::eprom32_port();
  return p;
}

}  // namespace programs::eprom_32pin
