#include <algorithm>

#include "epld_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace epld_family {

// The PLD programs' menu without its erase line.
shell::ProgramProfile epld_profile(std::string deliverable) {
  using namespace shell;
  ProgramProfile p = small_jedec_profile(std::move(deliverable));
  MainMenu& m = p.menu;
  m = pld_gang_menu("A. Auto(B&P&V&S)");
  const auto erase = std::find_if(m.lines.begin(), m.lines.end(), [](const auto& l) { return l.text == "E. Erase"; });
  if (erase != m.lines.end()) {
    for (auto l = m.lines.erase(erase); l != m.lines.end(); ++l) --l->row;
  }
  m.keys = common_keys("123457TMBDPARVSQ");
  m.redraw_after = "1247D";
  p.dos_shell = console::no_command_dos_shell();
  p.browser = console::tail_header_browser(0x11);
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_after_third = true;
  p.save_screen = console::jedec_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.selection.status = maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  return p;
}

}  // namespace epld_family
