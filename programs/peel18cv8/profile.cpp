#include "peel_family/family.hpp"

namespace programs::peel18cv8 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = peel_family::peel_profile("peel18cv8");
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseBlown, shell::BlankFill::FuseBlown);
  return p;
}

}  // namespace programs::peel18cv8
