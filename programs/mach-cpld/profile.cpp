#include "mach_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::mach_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach_family::mach_profile();
  p.zone_panel = shell::panel_fuse_map_sum();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::DeviceModule);
  return p;
}

}  // namespace programs::mach_cpld
