#include "cy7c361_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cy7c361_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c361_family::cy7c361_profile();
  p.zone_panel = shell::panel_l2();
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}, {3}}));
  return p;
}

}  // namespace programs::cy7c361_pld
