#include "eprom_gang_family/profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_27c512_gang {

shell::ProgramProfile profile() {
  eprom_gang_family::FourSocketMenu menu{
      {{15, "C. Compare         S. Program speed,algo"}, {16, "Z. Target zone"}}, "1234567TMBDPARVCSZQ", "124CD67ATM", true};
  menu.buffer_structures = false;
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile("27c512-gang", menu);
  shell::allocation_lines(p, {}, 21);
  p.zone_panel = shell::panel_p3({.title_row = 4,
                                  .title_column = 41,
                                  .title = "             TARGET ZONE",
                                  .first_row = 5,
                                  .gap = "  ",
                                  .counter = "%05lX"});
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, true);
  p.zone_editor->start_field_size = 6;
  return p;
}

}  // namespace programs::_27c512_gang
