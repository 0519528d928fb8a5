#include "pld_gang/profile.hpp"

namespace programs::gal22v10_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal22v10-pld");
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(25600, 25600, shell::BlankFill::FuseIntact);
  return p;
}

}  // namespace programs::gal22v10_pld
