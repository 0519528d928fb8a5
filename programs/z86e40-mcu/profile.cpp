#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::z86e40_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("z86e40-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V&L)", "C. Compare         S. RAM protect"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {16, "O. RC oscillator select"},
      {17, "L. Program lock bit (EPROM protect)"},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.keys.push_back({'S', MenuAction::RamProtect, {}});
  m.keys.push_back({'O', MenuAction::RcOscillator, {}});
  m.keys.push_back({'L', MenuAction::LockBit, {}});
  m.redraw_after = "14C6D72";
  shell::allocation_lines(p, {});
  p.zone_panel = shell::panel_p3();
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, false);
  return p;
}

}  // namespace programs::z86e40_mcu
