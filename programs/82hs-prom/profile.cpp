#include "fuse_prom_family/profile.hpp"
#include "shell/program_profile.hpp"
#include "fuse_prom/port_profile.hpp"

namespace programs::_82hs_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = fuse_prom_family::prom_profile("82hs-prom", "A. Auto(B&P&V)", "124C6D7T", true);
  p.nibble_swap = shell::NibbleSwapForm::SwapData;
  shell::allocation_lines(p, {"64K Bytes"});
  p.port = fuse_prom::prom82hs_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  return p;
}

}  // namespace programs::_82hs_prom
