#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::phd48n22_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("phd48n22-pld");
  p.menu = shell::fuse_link_menu();
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. PHILIPS"}));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  return p;
}

}  // namespace programs::phd48n22_pld
