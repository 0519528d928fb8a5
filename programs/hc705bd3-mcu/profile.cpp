#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc705bd3_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc705bd3-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check"},
      {13, "P. Program         A. Auto(B&P)"},
      {14, "R. Read            V. Verify"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABPRTVQ");
  m.redraw_after = "12467";
  shell::allocation_lines(p, {"64K Bytes"});
  shell::PanelFormD panel = shell::panel_form_d2("%04lX", shell::kFixedDeviceStart, "WAIT...");
  panel.top = panel.title_row = 3;
  panel.bottom = 8;
  p.zone_panel = shell::panel_d(panel);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Hc705bd3);
  return p;
}

}  // namespace programs::hc705bd3_mcu
