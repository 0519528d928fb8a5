#include "xc7200_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::xc7200_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc7200_family::xc7200_profile(xc7200::Program::Xc7200);
  p.zone_panel = shell::panel_d(shell::panel_form_d2("%04lX", shell::kFixedDeviceStart, "WAIT.."));
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Xc7200);
  return p;
}

}  // namespace programs::xc7200_epld
