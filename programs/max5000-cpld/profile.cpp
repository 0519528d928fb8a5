#include "max5000_family/family.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::max5000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = max5000_family::max5000_profile();
  using namespace shell;
  p.screen.banner = chosen_pairs_banner(pc_based_and_tm900(false), "ADAPTOR: -{name} {version}\n");
  use_menus(p.selection, selection_menus(one_column_maker_form(), hex_key_type_form_at_10()));
  p.selection.status = pof_status_layout("V3.37", " Please use Adaptor -{adaptor}");
  return p;
}

}  // namespace programs::max5000_cpld
