#include "mach_family/family.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"

namespace mach_family {

shell::ProgramProfile mach_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("mach-cpld");
  p.menu = jedec_cpld_menu("3. Save buffer to disk (JEDEC Format)", "A. Auto(B&P&V&S)", true);
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(20480, 20480, shell::BlankFill::Zero);
  return p;
}

}  // namespace mach_family
