#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::ticpal16l8 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("ticpal16l8");
  p.menu = shell::fuse_link_menu();
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}}));
  return p;
}

}  // namespace programs::ticpal16l8
