#include "mach_family/family.hpp"
#include "mach/port_profile.hpp"

namespace programs::mach_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach_family::mach_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = mach::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::mach_cpld
