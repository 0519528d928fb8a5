#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::tmp47p20x_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("tmp47p20x-mcu");
  small_mcu_menu(p.menu);
  p.menu.lines.push_back({16, "S. Security"});
  p.menu.keys.push_back({'S', MenuAction::Security, {}});
  shell::allocation_lines(p, {});
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  return p;
}

}  // namespace programs::tmp47p20x_mcu
