#include "eprom_gang_family/profile.hpp"
#include "eprom_gang/port_profile.hpp"

namespace programs::eprom16_40pin {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom16-40pin", {{{15, "C. Compare"}, {16, "Z. Target zone"}, {17, "8. Swapping LOW-HI byte in buffer"}},
                        "123456789TMBDPARVCZQ", "14C6D723MT"});
  p.port = eprom_gang::eprom16_port();
  return p;
}

}  // namespace programs::eprom16_40pin
