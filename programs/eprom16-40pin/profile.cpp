#include "eprom_gang_family/profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::eprom16_40pin {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom16-40pin", {{{15, "C. Compare"}, {16, "Z. Target zone"}, {17, "8. Swapping LOW-HI byte in buffer"}},
                        "123456789TMBDPARVCZQ", "14C6D723MT"});
  p.zone_panel = shell::panel_b(shell::PanelWidth::Word, "%05lX", "%05lX", 73);
  p.checksum = shell::word_mode_checksum(true);
  p.zone_editor = shell::looping_zone_editor(6, shell::AddressLimit::BuffSize, false);
  return p;
}

}  // namespace programs::eprom16_40pin
