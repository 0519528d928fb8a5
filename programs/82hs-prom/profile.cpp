#include "fuse_prom_family/profile.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_82hs_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = fuse_prom_family::prom_profile("82hs-prom", "A. Auto(B&P&V)", "124C6D7T", true);
  p.nibble_swap = shell::NibbleSwapForm::SwapData;
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_p4(false, shell::ZoneField::End);
  p.zone_editor = shell::single_pass_zone_editor(" TARGET ZONE: ");
  return p;
}

}  // namespace programs::_82hs_prom
