#include "atf1500_family/family.hpp"
#include "atf1500/port_profile.hpp"

namespace programs::atf1500_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf1500_family::atf1500_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = atf1500::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::atf1500_cpld
