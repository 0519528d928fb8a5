#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "pls100/port_profile.hpp"

namespace programs::pls100_fpla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pls100-fpla");
  p.menu = shell::fuse_link_menu();
  p.port = pls100::port_profile();
  return p;
}

}  // namespace programs::pls100_fpla
