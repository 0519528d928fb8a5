#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::pal16l8d_pal {

// The JEDEC PLD menu without erase or maker choice.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pal16l8d-pal");
  p.menu = shell::fuse_link_menu(true);
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}}));
  return p;
}

}  // namespace programs::pal16l8d_pal
