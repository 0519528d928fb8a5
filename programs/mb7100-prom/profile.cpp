#include "fuse_prom_family/profile.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::mb7100_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = fuse_prom_family::prom_profile("mb7100-prom", "A. Auto(B&P)", "14C6D27", false);
  p.nibble_swap = shell::NibbleSwapForm::Swapn;
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_p4(true, shell::ZoneField::End);
  p.zone_editor = shell::four_digit_zone_editor(true);
  p.zone_editor->title = " TARGET ZONE : ";
  return p;
}

}  // namespace programs::mb7100_prom
