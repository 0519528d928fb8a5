#include "pz_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::pz5032_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pz_family::pz_profile();
  p.zone_panel = shell::panel_l1();
  p.checksum = shell::fuses_counted_by_set_up(shell::ChecksumRule::FusePackedMasked);
  return p;
}

}  // namespace programs::pz5032_cpld
