#include "epld_family/family.hpp"

namespace programs::ep1210_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1210-epld");
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->selection = shell::SelectionOnRead::Ignore;
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  return p;
}

}  // namespace programs::ep1210_epld
