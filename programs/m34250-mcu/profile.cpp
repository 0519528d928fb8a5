#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::m34250_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("m34250-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare         H. HELP"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {{17, "Q. Quit"}, {18, kMenuRule}});
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.keys.push_back({'H', MenuAction::DeviceCommand, {}});
  m.redraw_after = "14C6D72H";
  shell::allocation_lines(p, {});
  p.zone_panel = shell::panel_p3({.device_end = true});
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, false);
  return p;
}

}  // namespace programs::m34250_mcu
