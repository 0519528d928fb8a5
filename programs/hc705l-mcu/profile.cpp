#include "shell/program_profile.hpp"
#include "hc705l/port_profile.hpp"

namespace programs::hc705l_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::type_select_mcu_profile("hc705l-mcu");
  shell::allocation_lines(p, {"128K Bytes"});
  p.port = hc705l::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3S);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536, 65536, shell::BlankFill::Erased);
  return p;
}

}  // namespace programs::hc705l_mcu
