#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::plhs473_pla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("plhs473-pla");
  p.menu = shell::fuse_link_menu();
  shell::use_menus(p.selection,
                   shell::selection_menus(shell::name_array_maker_form(), shell::two_digit_type_form_at_8()));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  return p;
}

}  // namespace programs::plhs473_pla
