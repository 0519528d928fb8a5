#include "max5000_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::max5000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = max5000_family::max5000_profile();
  p.zone_panel = shell::panel_h();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Pof);
  p.zone_editor = shell::below_buffer_zone_editor(5, false);
  return p;
}

}  // namespace programs::max5000_cpld
