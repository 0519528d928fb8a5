#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::ticpal16l8 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("ticpal16l8");
  p.menu = shell::fuse_link_menu();
  p.screen_profile = console::box_table_preset();
  return p;
}

}  // namespace programs::ticpal16l8
