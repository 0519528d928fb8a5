#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::gal26cv12_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("gal26cv12-pld");
  p.menu = shell::pld_gang_menu("A. Auto(B&E&P&V&S)");
  p.menu.redraw_after = "1247D";
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. LATTICE", "1. AMD"}));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  return p;
}

}  // namespace programs::gal26cv12_pld
