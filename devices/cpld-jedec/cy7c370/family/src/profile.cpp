#include "cy7c370_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "cy7c370/module.hpp"

namespace cy7c370_family {

shell::ProgramProfile cy7c370_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("cy7c370-cpld");
  // The adaptor display writes the type's adaptor behind "ADAPTOR: ".
  p.screen.banner = fixed_banner("ADAPTOR: \n");
  p.menu = jedec_cpld_menu("3. Save buffer to disk", "A. Auto(B&P&V&S)", false);
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->shared_written = false;
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(8192, 8192, shell::BlankFill::Zero);
  p.save_screen = console::jedec_seven_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = cy7c370::jedec_profile();
  return p;
}

}  // namespace cy7c370_family
