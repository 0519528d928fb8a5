#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::pal16l8d_pal {

// The JEDEC PLD menu without erase or maker choice.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pal16l8d-pal");
  p.menu = shell::fuse_link_menu(true);
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  return p;
}

}  // namespace programs::pal16l8d_pal
