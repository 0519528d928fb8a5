#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cop87l_mcu {

// The small MCU frame with O (the memory size read), S (security) and the hidden X, z.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("cop87l-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V&S)", "C. Compare         S. Security"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {16, "O. Read device memory size"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRSTVZQ");
  m.keys.push_back({'O', MenuAction::DeviceCommand, {}});
  m.x_prefix = XPrefix::InternalMenu;
  m.redraw_after_internal_menu = true;
  m.redraw_after = "134C65D72ST";
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_f();
  p.checksum = shell::cop8_checksum(5);
  p.zone_editor = shell::four_digit_zone_editor(true);
  p.zone_editor->top = 11;
  return p;
}

}  // namespace programs::cop87l_mcu
