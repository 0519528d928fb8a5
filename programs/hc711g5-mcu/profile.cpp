#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc711g5_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::type_select_mcu_profile("hc711g5-mcu");
  shell::allocation_lines(p, {"90K Bytes"});
  p.zone_panel = shell::panel_d({.counter = "%05lX"});
  return p;
}

}  // namespace programs::hc711g5_mcu
