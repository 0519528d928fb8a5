#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cop8sa_mcu {

// The small MCU frame with E (ECON and UES), S (security) and the hidden X, z.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("cop8sa-mcu");
  p.timing_error_asks = true;

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare         S. Security"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {16, "E. ECON & UES function"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRSTVZQ");
  m.keys.push_back({'E', MenuAction::DeviceCommand, {}});
  m.x_prefix = XPrefix::InternalMenu;
  m.redraw_after_internal_menu = true;
  m.redraw_after = "134C65D72STE";
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_f({.end_label = "Buffer end   addr.: "});
  p.checksum = shell::cop8_checksum(4);
  p.zone_editor = shell::four_digit_zone_editor(true);
  return p;
}

}  // namespace programs::cop8sa_mcu
