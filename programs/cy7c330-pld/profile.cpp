#include "cy7c330_family/family.hpp"
#include "cy7c330/port_profile.hpp"

namespace programs::cy7c330_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c330_family::cy7c330_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = cy7c330::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::cy7c330_pld
