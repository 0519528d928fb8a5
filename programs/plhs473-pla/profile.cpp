#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::plhs473_pla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("plhs473-pla");
  p.menu = shell::fuse_link_menu();
  return p;
}

}  // namespace programs::plhs473_pla
