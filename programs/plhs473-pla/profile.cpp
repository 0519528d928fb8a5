#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::plhs473_pla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("plhs473-pla");
  p.menu = shell::fuse_link_menu();
  p.save_screen = console::jedec_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::plhs473_pla
