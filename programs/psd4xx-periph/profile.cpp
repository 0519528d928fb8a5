#include "psd_family/psd4_family.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::psd4xx_periph {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = psd_family::psd4_profile();
  shell::allocation_lines(p, {"140K Bytes"}, 21);
  p.zone_panel = shell::panel_j();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Psd4xx);
  return p;
}

}  // namespace programs::psd4xx_periph
