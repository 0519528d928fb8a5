#include "mcs48/types.hpp"
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_8748_mcu {

// The small MCU frame; the security key acts only for the types with a security bit.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("8748-mcu");
  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare")) m.lines.push_back(std::move(line));
  const MenuCondition security = [](const MenuState& s) { return s.type_class == mcs48::kSecurityClass; };
  m.lines.insert(m.lines.end(), {{16, "L. Security bit of 41AH/42AH/C42"}, {17, "Q. Quit"}, {18, kMenuRule}});
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.keys.push_back({'L', MenuAction::Security, security});
  m.redraw_after = "14C6D72";
  shell::allocation_lines(p, {});
  p.zone_panel = shell::panel_p3();
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, false);
  return p;
}

}  // namespace programs::_8748_mcu
