#include "mach5_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cpld_mach5 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach5_family::mach5_profile();
  p.zone_panel = shell::panel_fuse_map_sum();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::DeviceModule);
  return p;
}

}  // namespace programs::cpld_mach5
