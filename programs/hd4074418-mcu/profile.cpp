#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::hd4074418_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd4074418-mcu");
  shell::small_mcu_menu(p.menu);
  shell::allocation_lines(p, {});
  using namespace shell;
  use_menus(p.selection, selection_menus(std::nullopt, spaced_hex_type_form(KeyNumbers::Decimal)));
  p.selection.status = hitachi_status_layout(adaptor_pair_line(8, " -{adaptor}   V3.04", 8),
                                             "    Please use Adaptor -{adaptor}        ");
  return p;
}

}  // namespace programs::hd4074418_mcu
