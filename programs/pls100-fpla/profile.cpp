#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::pls100_fpla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pls100-fpla");
  p.menu = shell::fuse_link_menu();
  p.save_screen = console::jedec_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::pls100_fpla
