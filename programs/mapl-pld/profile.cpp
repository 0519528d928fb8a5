#include "mapl_family/family.hpp"
#include "mapl/port_profile.hpp"

namespace programs::mapl_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mapl_family::mapl_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::short_text_io_menu();
  p.io_menu->prompt = "Select which number ? ";
  p.browser = console::silent_tail_header_browser();
  p.port = mapl::port_profile();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->put_color = console::PutColorForm::Always;
  return p;
}

}  // namespace programs::mapl_pld
