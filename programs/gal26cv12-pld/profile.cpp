#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "gal26cv12/port_profile.hpp"

namespace programs::gal26cv12_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("gal26cv12-pld");
  p.menu = shell::pld_gang_menu("A. Auto(B&E&P&V&S)");
  p.menu.redraw_after = "1247D";
  p.port = gal26cv12::port_profile();
  return p;
}

}  // namespace programs::gal26cv12_pld
