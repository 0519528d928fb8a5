#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "ns_pal/port_profile.hpp"

namespace programs::pal16l8d_pal {

// The JEDEC PLD menu without erase or maker choice.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pal16l8d-pal");
  p.menu = shell::fuse_link_menu(true);
  p.port = ns_pal::port_profile();
  return p;
}

}  // namespace programs::pal16l8d_pal
