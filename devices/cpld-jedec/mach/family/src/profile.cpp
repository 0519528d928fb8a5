#include "mach_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "mach/module.hpp"

namespace mach_family {

shell::ProgramProfile mach_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("mach-cpld");
  p.menu = jedec_cpld_menu("3. Save buffer to disk (JEDEC Format)", "A. Auto(B&P&V&S)", true);
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(20480, 20480, shell::BlankFill::Zero);
  p.save_screen = console::jedec_seven_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = mach::jedec_profile();
  return p;
}

}  // namespace mach_family
