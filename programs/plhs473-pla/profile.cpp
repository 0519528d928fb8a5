#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::plhs473_pla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("plhs473-pla");
  p.menu = shell::fuse_link_menu();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  return p;
}

}  // namespace programs::plhs473_pla
