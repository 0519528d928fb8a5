#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc705k1_mcu {
namespace {

// E is the K1 types' (the menu's type class is the type number).
bool k1_type(const shell::MenuState& s) { return s.type_class <= 1; }

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc705k1-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select    A. Auto(B&P)"},
      {12, "B. Blank check    R. Read"},
      {14, "P. Program        V. Verify"},
      {15, "G. Mask Option Register"},
      {16, "E. Program Personality Eprom code", k1_type, "                                 "},
      {17, "C. Compare & display error"},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("1234567ABCPRTVQ");
  m.keys.push_back({'G', MenuAction::DeviceCommand, {}});
  m.keys.push_back({'E', MenuAction::DeviceCommand, k1_type});
  m.redraw_after = "12467CEAT";
  shell::allocation_lines(p, {"16K Bytes"});
  shell::PanelFormD panel = shell::panel_form_d2("%04lX", shell::kFixedDeviceStart, "WAIT...");
  panel.hook = true;
  p.zone_panel = shell::panel_d(panel);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::AbsentAddresses);
  return p;
}

}  // namespace programs::hc705k1_mcu
