#include "plsi_family/family.hpp"
#include "plsi/port_profile.hpp"

namespace programs::plsi_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = plsi_family::plsi_profile();
  p.dos_shell = console::DosShellOptions{
      .banner = "Type EXIT to return to Programmer menu.",
      .command = console::CommandRun::None};
  p.io_menu = console::short_text_io_menu();
  p.io_menu->list = console::IoList::ComputerWord;
  p.io_menu->probe = console::IoProbe::AfterSelection;
  p.io_menu->hooks = console::PrinterHooks::Computer3;
  p.io_menu->leave.check_tm300 = false;
  p.io_menu->exists = "--    Programmer   exists    --";
  p.browser = console::silent_tail_header_browser();
  p.browser->date = console::BrowserForm::Date::YearFirstPc98;
  p.browser->command_pc98 = "Command:Tab Roll-Up Roll-Dn Up Down Home Esc Enter Drive-letter F1:Files";
  p.port = plsi::port_profile();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->pc98 = console::Pc98Test::Computer;
  p.screen_profile->detect_pc98 = console::Pc98Video::Silent;
  p.screen_profile->detect_fixed_on_computer_0 = true;
  p.screen_profile->attrib = console::AttribForm::Plsi;
  p.screen_profile->cursor = console::CursorForm::Locate;
  return p;
}

}  // namespace programs::plsi_cpld
