#include "plsi_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::plsi_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = plsi_family::plsi_profile();
  p.zone_panel = shell::panel_l(false);
  // The type set-up computes the count, (w1 + w2) x w3 of its row words.
  p.checksum = shell::fuses_counted_by_set_up(shell::ChecksumRule::FusePackedWhole);
  return p;
}

}  // namespace programs::plsi_cpld
