#include "epld_family/family.hpp"

namespace programs::ep324_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep324-epld");
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(51200, 51200, shell::BlankFill::FuseIntact);
  return p;
}

}  // namespace programs::ep324_epld
