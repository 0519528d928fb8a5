#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "plhs473/port_profile.hpp"

namespace programs::plhs473_pla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("plhs473-pla");
  p.menu = shell::fuse_link_menu();
  p.port = plhs473::port_profile();
  return p;
}

}  // namespace programs::plhs473_pla
