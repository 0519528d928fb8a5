#include "atf1500_family/family.hpp"
#include "atf1500/port_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::atf1500_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf1500_family::atf1500_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = atf1500::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  shell::use_menus(p.selection, shell::selection_menus(shell::hex_dot_maker_form(), shell::decimal_key_type_form()));
  p.selection.status = shell::with_status_line(shell::maker_type_layout("* Mfr.: {maker}", "* Type: {type}"),
                                               {2, 8, "-{adaptor}   {version}"});
  return p;
}

}  // namespace programs::atf1500_cpld
