#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::phd48n22_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("phd48n22-pld");
  p.menu = shell::fuse_link_menu();
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::phd48n22_pld
