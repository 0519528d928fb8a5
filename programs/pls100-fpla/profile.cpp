#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::pls100_fpla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pls100-fpla");
  p.menu = shell::fuse_link_menu();
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::pls100_fpla
