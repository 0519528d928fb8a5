#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::pls100_fpla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pls100-fpla");
  p.menu = shell::fuse_link_menu();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  return p;
}

}  // namespace programs::pls100_fpla
