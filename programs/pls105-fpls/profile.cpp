#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::pls105_fpls {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pls105-fpls");
  p.menu = shell::fuse_link_menu();
  p.save_screen = console::jedec_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::pls105_fpls
