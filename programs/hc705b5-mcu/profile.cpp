#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::hc705b5_mcu {
namespace {

// E for the types with an EEPROM row to erase (the menu's type class is the type number).
bool erasable(const shell::MenuState& s) { return s.type_class == 1 || s.type_class == 3 || s.type_class >= 5; }

}  // namespace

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
      {17, "E. Erase                         ", erasable, "                                 "},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("1234567ABEPRTVQ");
  for (MenuKey& k : m.keys)
    if (k.key == 'E') k.when = erasable;
  m.redraw_after = "12467";
  return p;
}

}  // namespace programs::hc705b5_mcu
