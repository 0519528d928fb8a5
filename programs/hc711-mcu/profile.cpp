#include <algorithm>

#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::hc711_mcu {
namespace {

// The EEPROM types, where E erases (the menu's type class is the type number).
bool eeprom_type(const shell::MenuState& s) {
  constexpr int kEeprom[] = {3, 4, 5, 8, 9, 11};
  return std::find(std::begin(kEeprom), std::end(kEeprom), s.type_class) != std::end(kEeprom);
}

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc711-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select     Z. Target zone"},
      {12, "B. Blank check"},
      {13, "P. Program         E. Erase     ", eeprom_type, "P. Program"},
      {14, "R. Read            V. Verify"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567BEPRTVZQ");
  for (MenuKey& k : m.keys)
    if (k.key == 'E') k.when = eeprom_type;
  m.redraw_after = "12467";
  return p;
}

}  // namespace programs::hc711_mcu
