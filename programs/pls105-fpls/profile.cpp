#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::pls105_fpls {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pls105-fpls");
  p.menu = shell::fuse_link_menu();
  p.zone_panel = shell::panel_l(false);
  // The type's fuses: the array and every option group (the PLC415's 5751).
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::pls105_fpls
