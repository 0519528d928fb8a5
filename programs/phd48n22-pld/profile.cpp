#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::phd48n22_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("phd48n22-pld");
  p.menu = shell::fuse_link_menu();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(8192, 8192, shell::BlankFill::FuseIntact);
  return p;
}

}  // namespace programs::phd48n22_pld
