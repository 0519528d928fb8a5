#include "shell/program_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::hc705sr3_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::type_select_mcu_profile("hc705sr3-mcu");
  shell::allocation_lines(p, {"128K Bytes"});
  using namespace shell;
  use_menus(p.selection, selection_menus(std::nullopt, single_key_form(hex_dot_type_form(11), KeyNumbers::Hex)));
  p.selection.status = motorola_status_layout(1, false, 1);
  return p;
}

}  // namespace programs::hc705sr3_mcu
