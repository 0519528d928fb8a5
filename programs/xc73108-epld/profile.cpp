#include "xc7200_family/family.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::xc73108_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc7200_family::xc7200_profile(xc7200::Program::Xc73108);
  shell::allocation_lines(p, {"128K Bytes"}, 19);
  p.zone_panel = shell::panel_d(shell::panel_form_d2("%05lX", "  Device start addr.: 00000", "WAIT.."));
  return p;
}

}  // namespace programs::xc73108_epld
