#include "peel_family/family.hpp"

namespace programs::peel22cv10 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = peel_family::peel_profile("peel22cv10");
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384);
  return p;
}

}  // namespace programs::peel22cv10
