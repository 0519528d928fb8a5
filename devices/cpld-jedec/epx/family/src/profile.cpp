#include "epx_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"

namespace epx_family {

// The PLD programs' menu with its erase line; X then z opens the Internal Use menu.
shell::ProgramProfile epx_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("epx780-cpld");
  p.menu = pld_gang_menu("A. Auto(B&P&V&S)");
  p.menu.redraw_after = "1247DE";
  p.menu.x_prefix = XPrefix::InternalMenu;
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->shared_read = false;
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(35840, 35840, shell::BlankFill::FuseIntact);
  p.save_screen = console::jedec_save_form();
  p.save_screen->error = "Disk Error !";
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(35840);
  return p;
}

}  // namespace epx_family
