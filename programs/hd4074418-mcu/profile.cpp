#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::hd4074418_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd4074418-mcu");
  shell::small_mcu_menu(p.menu);
  shell::allocation_lines(p, {});
  shell::use_menus(p.selection,
                   shell::selection_menus(std::nullopt, shell::spaced_hex_type_form(shell::KeyNumbers::Decimal)));
  p.selection.status = shell::hitachi_status_layout(shell::adaptor_pair_line(8, " -{adaptor}   V3.04", 8),
                                                    "    Please use Adaptor -{adaptor}        ");
  return p;
}

}  // namespace programs::hd4074418_mcu
