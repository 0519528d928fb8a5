#include "mach5_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"

namespace mach5_family {

shell::ProgramProfile mach5_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("cpld-mach5");
  p.menu = jedec_cpld_menu("3. Save buffer to disk", "A. Auto(E&B&P&V&S)", true);
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(32768, 32768, shell::BlankFill::Zero);
  p.save_screen = console::jedec_seven_save_form();
  p.load_screen = console::fuse_map_load_form();
  return p;
}

}  // namespace mach5_family
