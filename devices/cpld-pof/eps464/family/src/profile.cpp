#include <algorithm>

#include "eps464_family/family.hpp"
#include "max5000_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"

namespace eps464_family {

// The main menu of max5000-cpld, without its unlisted loop verify (O).
shell::ProgramProfile eps464_profile() {
  using namespace shell;
  ProgramProfile p = max5000_family::max5000_profile();
  p.name = "eps464-pld";
  std::erase_if(p.menu.keys, [](const MenuKey& k) { return k.key == 'O'; });
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.buffer_plan = shell::fixed_plan(65536, 65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::StoredTables};
  p.save_screen = console::name_only(console::plain_save_form());
  p.load_screen = console::pof_load_form();
  return p;
}

}  // namespace eps464_family
