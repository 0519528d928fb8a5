#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::pic17c4x_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("pic17c4x-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare & display error"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {16, "E. Configuration Fuses function"},
      {17, "L. Program protect bit"},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.keys.push_back({'E', MenuAction::DeviceCommand, {}});
  m.keys.push_back({'L', MenuAction::LockBit, {}});
  m.redraw_after = "14C6D72E";
  shell::allocation_lines(p, {.width = 4});
  p.zone_panel = shell::panel_e();
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, false);
  p.zone_editor->device_start_checked = false;
  return p;
}

}  // namespace programs::pic17c4x_mcu
