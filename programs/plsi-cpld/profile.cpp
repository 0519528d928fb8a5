#include "plsi_family/family.hpp"

namespace programs::plsi_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = plsi_family::plsi_profile();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->pc98 = console::Pc98Test::Computer;
  p.screen_profile->detect_pc98 = console::Pc98Video::Silent;
  p.screen_profile->detect_fixed_on_computer_0 = true;
  p.screen_profile->attrib = console::AttribForm::Plsi;
  p.screen_profile->cursor = console::CursorForm::Locate;
  return p;
}

}  // namespace programs::plsi_cpld
