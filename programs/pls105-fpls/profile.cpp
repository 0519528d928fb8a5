#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::pls105_fpls {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pls105-fpls");
  p.menu = shell::fuse_link_menu();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_ms = 63;
  p.screen_profile->errbeep_pause_after_third = true;
  return p;
}

}  // namespace programs::pls105_fpls
