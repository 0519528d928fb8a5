#include "eps464_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::eps464_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eps464_family::eps464_profile();
  p.zone_panel = shell::panel_h();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Pof);
  p.zone_editor = shell::below_buffer_zone_editor(5, false);
  return p;
}

}  // namespace programs::eps464_pld
