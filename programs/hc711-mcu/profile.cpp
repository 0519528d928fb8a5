#include <algorithm>
#include <initializer_list>

#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

#include "menu_types.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc711_mcu {

// The menu's type class is the type number.
bool combined_type(int type) {
  for (const int t : {0, 2, 6, 7, 10})
    if (t == type) return true;
  return false;
}

namespace {

bool eeprom_type(const shell::MenuState& s) {
  for (const int t : {3, 4, 5, 8, 9, 11})
    if (t == s.type_class) return true;
  return false;
}
bool combined(const shell::MenuState& s) { return combined_type(s.type_class); }
bool has_config_menu(const shell::MenuState& s) { return s.type_class != 1; }

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc711-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto", "C. Compare & display error")) m.lines.push_back(std::move(line));
  // Row 16 follows the type: the combined sequence for an EPROM type of a part with
  // EEPROM, the erase for an EEPROM type; rows 16 and 17 are chosen again at every redraw.
  constexpr const char* kBlank = "                                   ";
  m.lines.insert(m.lines.end(), {
      {16, "O. Program EPROM+EEPROM+CONFIG Reg ", combined, kBlank},
      {16, "E. Erase     ", eeprom_type},
      {17, "G. Program CONFIG Reg", has_config_menu, "                     "},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDEPRTVZQ");
  for (MenuKey& k : m.keys)
    if (k.key == 'E') k.when = eeprom_type;
  m.keys.push_back({'O', MenuAction::DeviceCommand, combined});
  m.keys.push_back({'G', MenuAction::DeviceCommand, has_config_menu});
  m.redraw_after = "124C6D7TGO";
  shell::allocation_lines(p, {"128K Bytes"});
  p.zone_panel = shell::panel_d({.lead = "   ", .compute = shell::ComputeWhen::Always});
  return p;
}

}  // namespace programs::hc711_mcu
