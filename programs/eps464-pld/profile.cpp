#include "eps464_family/family.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::eps464_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eps464_family::eps464_profile();
  p.screen.banner = shell::chosen_pairs_banner(shell::pc_based_and_tm900(false), "ADAPTOR: -{name} {version}\n");
  shell::use_menus(p.selection,
                   shell::selection_menus(shell::one_column_maker_form(), shell::hex_key_type_form_at_10()));
  p.selection.status = shell::pof_status_layout("V3.07", " Please use Adaptor -{adaptor}");
  return p;
}

}  // namespace programs::eps464_pld
