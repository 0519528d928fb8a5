#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hd63701_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd63701-mcu");
  shell::small_mcu_menu(p.menu);
  p.menu.redraw_after = "14C6D72";
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_f(shell::panel_form_f38());
  p.zone_editor = shell::four_digit_zone_editor(true);
  p.zone_editor->top = 11;
  return p;
}

}  // namespace programs::hd63701_mcu
