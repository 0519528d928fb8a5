#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::mc68701_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("mc68701-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare         S. Program speed select"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRSTVZQ");
  m.redraw_after = "14C6D72";
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_p3({.title_column = 50});
  p.zone_editor = shell::four_digit_zone_editor(false);
  p.zone_editor->top = 11;
  return p;
}

}  // namespace programs::mc68701_mcu
