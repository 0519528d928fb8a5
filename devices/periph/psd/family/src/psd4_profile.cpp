#include "eprom_gang_family/profile.hpp"
#include "programs/family_frame.hpp"
#include "psd_family/psd4_family.hpp"
#include "psd_family/menu_kit.hpp"

namespace psd_family {

// The small buffer frame of the single-socket programs with the PSD4xx operation lines;
// one maker, so no maker menu.
shell::ProgramProfile psd4_profile() {
  using namespace shell;
  eprom_gang_family::FourSocketMenu menu;
  menu.lines = {{15, "C. Compare & display error"}};
  menu.keys = "1234567TBDPARVCQ";
  menu.redraw_after = "14C6D72";
  menu.buffer_structures = false;
  ProgramProfile p = eprom_gang_family::four_socket_profile("psd4xx-periph", menu);
  for (MenuLine& line : p.menu.lines) {
    if (line.row == 11) line.text = "T. Type select";
    if (line.row == 12) line.text = "B. Blank check  D. Dump device contents";
    if (line.row == 13) line.text = "P. Program      A. Auto(B&P)";
    if (line.row == 14) line.text = "R. Read         V. Verify";
  }
  p.settings = shell::settings_preset(shell::SettingsPreset::L3T);
  p.buffer_plan = shell::device_module_plan();
  p.screen_profile = console::style2_double_preset();
  psd_file_screens(p);
  return p;
}

}  // namespace psd_family
