#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::gal26cv12_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("gal26cv12-pld");
  p.menu = shell::pld_gang_menu("A. Auto(B&E&P&V&S)");
  p.menu.redraw_after = "1247D";
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  return p;
}

}  // namespace programs::gal26cv12_pld
