#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::phd48n22_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("phd48n22-pld");
  p.menu = shell::fuse_link_menu();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_after_third = true;
  return p;
}

}  // namespace programs::phd48n22_pld
