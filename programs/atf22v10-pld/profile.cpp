#include "atf22v10_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::atf22v10_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf22v10_family::atf22v10_profile();
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::atf22v10_pld
