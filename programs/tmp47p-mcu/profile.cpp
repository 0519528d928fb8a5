#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "tmp47p/module.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::tmp47p_mcu {

// The small MCU frame with the buffer-structure key 9, the speed menu S (row 14) and
// the security key L (row 18), each shown and accepted only for the types that have it.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("tmp47p-mcu");
  p.screen.buffer_lines = BufferLines::SizeAndStructure;
  p.screen.buffer_lines_row = 22;
  MainMenu& m = p.menu;
  const MenuCondition speed = [](const MenuState& s) { return (s.type_class & tmp47p::kSpeedClass) != 0; };
  const MenuCondition security = [](const MenuState& s) { return (s.type_class & tmp47p::kSecurityClass) != 0; };
  m.lines = file_command_lines(4);
  m.lines.push_back({10, "9. Modify buffer structure"});
  std::vector<MenuLine> operations = zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare");
  for (std::size_t i = 0; i < operations.size(); ++i) {
    operations[i].row += i >= 3 ? 1 : 0;  // R, V and C below the speed line
    m.lines.push_back(std::move(operations[i]));
  }
  m.lines.insert(m.lines.end(), {{14, "S. Program speed,algo", speed},
                                 {18, "L. Security  ", security},
                                 {19, "Q. Quit"},
                                 {20, kMenuRule}});
  m.keys = common_keys("12345679ABCDPRTVZQ");
  m.keys.push_back({'S', MenuAction::DeviceCommand, speed});
  m.keys.push_back({'L', MenuAction::Security, security});
  m.redraw_after = "1246CD7T";
  m.buffer_gate = BufferGate::WarningBox;
  m.warning_box = eprom_memory_warning();
  m.gate_allows = "9Q5";
  p.zone_panel = shell::panel_k();
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::tmp47p_mcu
