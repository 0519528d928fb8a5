#include "eprom_gang_family/profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::eprom_32pin {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom-32pin", {{{15, "C. Compare         S. Speed,algo"}, {16, "Z. Target zone"}}, "12345679TMBDPARVCSZQ",
                      "14C6TD237M", true});
  p.zone_panel = shell::panel_b();
  p.zone_editor = shell::looping_zone_editor(6, shell::AddressLimit::BuffSize, false);
  return p;
}

}  // namespace programs::eprom_32pin
