#include "shell/program_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::hc705sr3_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::type_select_mcu_profile("hc705sr3-mcu");
  shell::allocation_lines(p, {"128K Bytes"});
  shell::use_menus(p.selection,
                   shell::selection_menus(
                       std::nullopt, shell::single_key_form(shell::hex_dot_type_form(11), shell::KeyNumbers::Hex)));
  p.selection.status = shell::motorola_status_layout(1, false, 1);
  return p;
}

}  // namespace programs::hc705sr3_mcu
