#include "mach5_family/family.hpp"
#include "mach5/port_profile.hpp"

namespace programs::cpld_mach5 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach5_family::mach5_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = mach5::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::cpld_mach5
