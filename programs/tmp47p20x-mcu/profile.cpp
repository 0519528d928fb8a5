#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::tmp47p20x_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("tmp47p20x-mcu");
  small_mcu_menu(p.menu);
  p.menu.lines.push_back({16, "S. Security"});
  p.menu.keys.push_back({'S', MenuAction::Security, {}});
  shell::allocation_lines(p, {});
  p.zone_panel = shell::panel_g("       Check  Sum : ", false);
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::tmp47p20x_mcu
