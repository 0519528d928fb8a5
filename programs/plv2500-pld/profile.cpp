#include "atv_family/family.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::plv2500_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atv_family::plv2500_profile();
  shell::allocation_lines(p, {"70K bytes"}, 20);
  p.zone_panel = shell::panel_l(true);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::plv2500_pld
