#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_97c100_mcu {

// The small frame; the adaptor reminder stands on row 3, the menu from row 4.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("97c100-mcu");
  p.screen.heading_row = 4;
  MainMenu& m = p.menu;
  m.lines = file_command_lines(5);
  for (MenuLine& line : zone_operation_lines(12, "A. Auto(B&E&P&V&L)", "C. Compare & display error"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {11, "M. Mfr. select"},
      {17, "L. Program lock bit"},
      {18, "E. Program encryption code"},
      {19, "Q. Quit"},
  });
  m.keys = common_keys("1234567BCDMPRTVZQ");
  for (const std::uint16_t key : {'A', 'L', 'E'}) m.keys.push_back({key, MenuAction::DeviceCommand, {}});
  m.redraw_after = "12467CDE";
  shell::allocation_lines(p, {"64K Bytes"});
  shell::PanelFormD panel = shell::panel_form_d2("%04lX", shell::kFixedDeviceStart, "WAIT..");
  panel.counter = "%04lX";
  p.zone_panel = shell::panel_d(panel);
  p.zone_editor = shell::single_pass_zone_editor(" TARGET ZONE : ");
  return p;
}

}  // namespace programs::_97c100_mcu
