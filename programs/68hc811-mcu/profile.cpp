#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_68hc811_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("68hc811-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto"},
      {14, "R. Read            V. Verify"},
      {15, "C. Compare & display error"},
      {16, "E. Erase           G. Program CONFIG Reg"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDEPRTVQ");
  m.keys.push_back({'G', MenuAction::DeviceCommand, {}});
  m.redraw_after = "12467CD";
  shell::allocation_lines(p, {"66K Bytes"});
  p.zone_panel = shell::panel_d({.compute = shell::ComputeWhen::Always});
  return p;
}

}  // namespace programs::_68hc811_mcu
