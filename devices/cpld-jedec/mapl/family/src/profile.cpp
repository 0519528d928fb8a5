#include "mapl_family/family.hpp"
#include "programs/family_frame.hpp"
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
  p.save_screen = console::jedec_save_form();
  p.save_screen->texts.name = " File name : ";
  p.save_screen->error = "Disk Error !";
  p.load_screen = console::fuse_map_load_form();
  p.load_screen->title = "  LOAD : ";
  p.load_screen->fuse_checked = true;
  p.jedec = console::jedec::character_jedec(22528);
  p.jedec->reader.stop_at_extent = true;
  return p;
}

}  // namespace mapl_family
