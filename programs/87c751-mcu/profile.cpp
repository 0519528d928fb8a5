#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_87c751_mcu {

// The small frame; the lines of P with the auto line, L and E follow the type and are
// written by the type set-up (rows 14, 17 and 18).
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("87c751-mcu");
  p.screen.heading_row = 4;
  MainMenu& m = p.menu;
  m.lines = file_command_lines(5);
  for (MenuLine& line : zone_operation_lines(12, "A. Auto(B&P&V&L)", "C. Compare & display error"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {{11, "M. Mfr. select"}, {19, "Q. Quit"}});
  m.keys = common_keys("1234567BCDMPRTVZQ");
  for (const std::uint16_t key : {'A', 'L', 'E'}) m.keys.push_back({key, MenuAction::DeviceCommand, {}});
  m.redraw_after = "12467CDE";
  m.echo = EchoRule::LettersDigits;
  m.x_prefix = XPrefix::SignatureRead;
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_e();
  p.zone_editor = shell::single_pass_zone_editor(" TARGET ZONE: ");
  return p;
}

}  // namespace programs::_87c751_mcu
