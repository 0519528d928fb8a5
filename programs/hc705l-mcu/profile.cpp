#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc705l_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::type_select_mcu_profile("hc705l-mcu");
  shell::allocation_lines(p, {"128K Bytes"});
  p.zone_panel = shell::panel_d({.counter = "%05lX"});
  return p;
}

}  // namespace programs::hc705l_mcu
