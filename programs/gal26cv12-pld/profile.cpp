#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::gal26cv12_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("gal26cv12-pld");
  p.menu = shell::pld_gang_menu("A. Auto(B&E&P&V&S)");
  p.menu.redraw_after = "1247D";
  p.save_screen = console::jedec_save_form();
  p.save_screen->error_sounds = "b";
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::gal26cv12_pld
