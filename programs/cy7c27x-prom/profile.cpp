#include "cy7c27x_family/family.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cy7c27x_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c27x_family::profile();
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_p4(false, shell::ZoneField::EndPlus2);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::ControlWord);
  p.zone_editor = shell::single_pass_zone_editor(" TARGET ZONE: ");
  return p;
}

}  // namespace programs::cy7c27x_prom
