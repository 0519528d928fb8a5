#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "pls105/port_profile.hpp"

namespace programs::pls105_fpls {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pls105-fpls");
  p.menu = shell::fuse_link_menu();
  p.port = pls105::port_profile();
  return p;
}

}  // namespace programs::pls105_fpls
