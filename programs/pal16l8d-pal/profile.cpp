#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::pal16l8d_pal {

// The JEDEC PLD menu without erase or maker choice.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pal16l8d-pal");
  p.menu = shell::fuse_link_menu(true);
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->attrib = console::AttribForm::ClearBlink;
  return p;
}

}  // namespace programs::pal16l8d_pal
