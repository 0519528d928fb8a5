#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::pal16l8d_pal {

// The JEDEC PLD menu without erase or maker choice.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pal16l8d-pal");
  p.menu = shell::fuse_link_menu(true);
  p.save_screen = console::jedec_save_form();
  p.save_screen->error_sounds = "b";
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::pal16l8d_pal
