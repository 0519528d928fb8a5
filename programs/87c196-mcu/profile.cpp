#include "mcs96/types.hpp"
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_87c196_mcu {

// The small frame; U acts only for the types with a UPROM.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("87c196-mcu");
  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V&L)", "C. Compare & display error"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {{16, "L. Program lock bit"}, {17, "U. Program UPROM"}, {18, "Q. Quit"}, {19, kMenuRule}});
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.keys.push_back({'L', MenuAction::LockBit, {}});
  const MenuCondition uprom = [](const MenuState& s) { return s.type_class == mcs96::kUpromClass; };
  m.keys.push_back({'U', MenuAction::Security, uprom});
  m.redraw_after = "14C6TD72";
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_e({.top = 2});
  p.zone_editor = shell::single_pass_zone_editor(" TARGET ZONE: ");
  return p;
}

}  // namespace programs::_87c196_mcu
