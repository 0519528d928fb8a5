#include "psd_family/psd3_family.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::psd3xx_periph {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = psd_family::psd3_profile();
  shell::allocation_lines(p, {"129K Bytes"}, 21);
  p.zone_panel = shell::panel_j();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Psd3xx);
  return p;
}

}  // namespace programs::psd3xx_periph
