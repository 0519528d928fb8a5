#include "epx_family/family.hpp"
#include "epx/port_profile.hpp"

namespace programs::epx780_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epx_family::epx_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.io_menu->absent_mono = "--- Programmer does not exist --";
  p.browser = console::tail_header_browser(0x11);
  p.port = epx::port_profile();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_after_third = true;
  return p;
}

}  // namespace programs::epx780_cpld
