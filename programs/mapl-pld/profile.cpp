#include "mapl_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::mapl_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mapl_family::mapl_profile();
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}, {3}, {4, 5}, {6, 7}, {8}, {9}, {10}}), 11);
  return p;
}

}  // namespace programs::mapl_pld
