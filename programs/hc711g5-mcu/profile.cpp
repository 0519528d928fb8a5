#include "shell/program_profile.hpp"
#include "hc711g5/port_profile.hpp"

namespace programs::hc711g5_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::type_select_mcu_profile("hc711g5-mcu");
  shell::allocation_lines(p, {"90K Bytes"});
  p.port = hc711g5::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3S);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536, 16384);
  return p;
}

}  // namespace programs::hc711g5_mcu
