#include "eprom_gang_family/profile.hpp"
#include "shell/file_screens.hpp"

namespace programs::_27c512_gang {

shell::ProgramProfile profile() {
  eprom_gang_family::FourSocketMenu menu{
      {{15, "C. Compare         S. Program speed,algo"}, {16, "Z. Target zone"}}, "1234567TMBDPARVCSZQ", "124CD67ATM", true};
  menu.buffer_structures = false;
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile("27c512-gang", menu);
  shell::allocation_lines(p, {}, 21);
  shell::plain_file_screens(p, console::plain_texts("%04hX", 4));
  return p;
}

}  // namespace programs::_27c512_gang
