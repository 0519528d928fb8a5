#include "scatter/h8.hpp"
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::h8_otp_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("h8-otp-mcu");
  MainMenu& m = p.menu;
  small_mcu_menu(m);
  const MenuCondition flash = [](const MenuState& s) { return (s.type_class & h8::kFlashClass) != 0; };
  const MenuCondition security = [](const MenuState& s) { return (s.type_class & h8::kSecurityClass) != 0; };
  for (MenuLine& line : m.lines)
    if (line.text == "C. Compare") {
      line.text = "C. Compare         E. Erase";
      line.when = flash;
      line.otherwise = "C. Compare";
    }
  m.lines.push_back({16, "S. Security", security});
  m.keys.push_back({'S', MenuAction::Security, security});
  m.keys.push_back({'E', MenuAction::Erase, flash});
  m.redraw_after = "1246CD7T";
  shell::allocation_lines(p, {});
  p.zone_panel = shell::panel_g("       Check  Sum : ", true);
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::h8_otp_mcu
