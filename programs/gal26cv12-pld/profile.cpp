#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::gal26cv12_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("gal26cv12-pld");
  p.menu = shell::pld_gang_menu("A. Auto(B&E&P&V&S)");
  p.menu.redraw_after = "1247D";
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}, {3}, {4}}));
  return p;
}

}  // namespace programs::gal26cv12_pld
