#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

#include "type_lines.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc705b5_mcu {

bool erasable(const shell::MenuState& s) { return s.type_class == 1 || s.type_class == 3 || s.type_class >= 5; }
bool combined(const shell::MenuState& s) { return s.type_class == 2 || s.type_class == 4; }

std::string extra_line(const shell::MenuState& s) {
  return erasable(s)   ? "E. Erase                         "
         : combined(s) ? "O. Program EPROM + EEPROM + OPTR "
                       : "                                 ";
}

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc705b5-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check"},
      {13, "P. Program         A. Auto"},
      {14, "R. Read            V. Verify"},
      {15, "D. Display         C. Compare & display error"},
      {16, "G. Option Register Description (OPTR) "},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  // Row 17 chosen again at every redraw.
  for (const int type : {0, 1, 2}) {
    MenuState state;
    state.type_class = type;
    const std::string text = extra_line(state);
    m.lines.push_back({17, text, [text](const MenuState& now) { return extra_line(now) == text; }});
  }
  m.keys = common_keys("1234567ABCDEPRTVQ");
  for (MenuKey& k : m.keys)
    if (k.key == 'E') k.when = erasable;
  m.keys.push_back({'G', MenuAction::DeviceCommand, {}});
  m.keys.push_back({'O', MenuAction::DeviceCommand, combined});
  m.redraw_after = "12467CDO";
  shell::allocation_lines(p, {"32K Bytes"});
  p.zone_panel = shell::panel_d({.counter = "%05lX"});
  return p;
}

}  // namespace programs::hc705b5_mcu
