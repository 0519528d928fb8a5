#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "phd48n22/port_profile.hpp"

namespace programs::phd48n22_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("phd48n22-pld");
  p.menu = shell::fuse_link_menu();
  p.port = phd48n22::port_profile();
  return p;
}

}  // namespace programs::phd48n22_pld
