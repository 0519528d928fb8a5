#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::phd48n22_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("phd48n22-pld");
  p.menu = shell::fuse_link_menu();
  p.save_screen = console::jedec_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(8192);
  return p;
}

}  // namespace programs::phd48n22_pld
