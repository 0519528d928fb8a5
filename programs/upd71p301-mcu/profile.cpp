#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::upd71p301_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("upd71p301-mcu");
  shell::small_mcu_menu(p.menu);
  shell::allocation_lines(p, {});
  p.zone_panel = shell::panel_g("       Check  Sum : ", false);
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::upd71p301_mcu
