#include "fuse_prom_family/profile.hpp"
#include "shell/program_profile.hpp"
#include "fuse_prom/port_profile.hpp"

namespace programs::mb7100_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = fuse_prom_family::prom_profile("mb7100-prom", "A. Auto(B&P)", "14C6D27", false);
  p.nibble_swap = shell::NibbleSwapForm::Swapn;
  shell::allocation_lines(p, {"64K Bytes"});
  p.port = fuse_prom::mb7100_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3T);
  return p;
}

}  // namespace programs::mb7100_prom
