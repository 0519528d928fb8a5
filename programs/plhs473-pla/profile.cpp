#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::plhs473_pla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("plhs473-pla");
  p.menu = shell::fuse_link_menu();
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::plhs473_pla
