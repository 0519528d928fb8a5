#include "mapl_family/family.hpp"

namespace programs::mapl_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mapl_family::mapl_profile();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->put_color = console::PutColorForm::Always;
  return p;
}

}  // namespace programs::mapl_pld
