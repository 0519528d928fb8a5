#include "eprom_gang_family/profile.hpp"

namespace programs::eprom16_40pin {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom16-40pin", {{{15, "C. Compare"}, {16, "Z. Target zone"}, {17, "8. Swapping LOW-HI byte in buffer"}},
                        "123456789TMBDPARVCZQ", "14C6D723MT"});
  p.disk_buffer = console::DiskBufferOptions{};
  p.screen_profile = console::join_left_preset();
  p.screen_profile->errbeep_pause_ms = 63;
  p.screen_profile->errbeep_pause_after_third = true;
  p.buffer_tools = console::word_wide_tools();
  return p;
}

}  // namespace programs::eprom16_40pin
