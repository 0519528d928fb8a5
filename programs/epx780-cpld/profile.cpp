#include "epx_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::epx780_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epx_family::epx_profile();
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{5}, {7, 0, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 6}}));
  return p;
}

}  // namespace programs::epx780_cpld
