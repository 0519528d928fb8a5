#include "mapl_family/family.hpp"
#include "shell/menu_presets.hpp"

namespace mapl_family {

shell::ProgramProfile mapl_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("mapl-pld");
  p.menu = pld_gang_menu("A. Auto(B&P&V&S)");
  p.menu.redraw_after = "1247DT";
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(22528, 22528, shell::BlankFill::FuseIntact);
  return p;
}

}  // namespace mapl_family
