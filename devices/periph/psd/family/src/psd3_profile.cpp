#include "eprom_gang_family/profile.hpp"
#include "programs/family_frame.hpp"
#include "psd_family/psd3_family.hpp"
#include "psd_family/menu_kit.hpp"

namespace psd_family {

// The small buffer frame of the single-socket programs with the PSD3xx operation lines
// and key E's configuration editors.
shell::ProgramProfile psd3_profile() {
  using namespace shell;
  eprom_gang_family::FourSocketMenu menu;
  menu.lines = {{15, "C. Compare & display error"}, {16, "E. Edit PAD/ACR/PORT function"}};
  menu.keys = "1234567TMBDPARVCEQ";
  menu.redraw_after = "14C6D72";
  menu.buffer_structures = false;
  ProgramProfile p = eprom_gang_family::four_socket_profile("psd3xx-periph", menu);
  for (MenuLine& line : p.menu.lines) {
    if (line.row == 12) line.text = "B. Blank check    D. Display";
    if (line.row == 13) line.text = "P. Program        A. Auto(B&P&V)";
    if (line.row == 14) line.text = "R. Read           V. Verify";
  }
  for (MenuKey& key : p.menu.keys)
    if (key.key == 'E') key.action = MenuAction::DeviceCommand;
  p.settings = shell::settings_preset(shell::SettingsPreset::L3T);
  p.buffer_plan = shell::device_module_plan();
  p.screen_profile = console::style2_double_preset();
  psd_file_screens(p);
  return p;
}

}  // namespace psd_family
