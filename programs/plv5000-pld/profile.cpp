#include "atv_family/family.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::plv5000_pld {

namespace {

shell::ChecksumOptions packed_ceiling_by_type() {
  shell::ChecksumOptions o = shell::checksum_rule(shell::ChecksumRule::FusePackedCeiling);
  o.fuses.source = shell::FuseCountSource::ByMakerAndType;
  o.fuses.special_maker = 0;
  o.fuses.special_type = 2;
  o.fuses.special_count = 26592;
  o.fuses.other_count = 32092;
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atv_family::plv5000_profile();
  shell::allocation_lines(p, {"40K bytes"}, 20);
  p.zone_panel = shell::panel_l(true);
  p.checksum = packed_ceiling_by_type();
  return p;
}

}  // namespace programs::plv5000_pld
