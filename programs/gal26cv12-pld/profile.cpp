#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::gal26cv12_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("gal26cv12-pld");
  p.menu = shell::pld_gang_menu("A. Auto(B&E&P&V&S)");
  p.menu.redraw_after = "1247D";
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->attrib = console::AttribForm::BiosSingleMono;
  return p;
}

}  // namespace programs::gal26cv12_pld
