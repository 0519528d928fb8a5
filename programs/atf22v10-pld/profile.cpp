#include "atf22v10_family/family.hpp"
#include "atf22v10/port_profile.hpp"

namespace programs::atf22v10_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf22v10_family::atf22v10_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.browser->mask = console::BrowserForm::Mask::EightThree;
  p.port = atf22v10::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::atf22v10_pld
