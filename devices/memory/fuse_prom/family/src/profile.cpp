#include "fuse_prom_family/profile.hpp"

#include "shell/menu_presets.hpp"
#include "shell/file_screens.hpp"

namespace fuse_prom_family {

shell::ProgramProfile prom_profile(std::string name, std::string_view auto_line, std::string_view redraw_after,
                                   bool init_byte_key) {
  using namespace shell;
  ProgramProfile p = small_mcu_profile(std::move(name));
  const MenuCondition registered = [](const MenuState& s) { return s.type_class == 1; };
  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, auto_line, "C. Compare         8. Swap nibbles"))
    m.lines.push_back(std::move(line));
  if (init_byte_key) m.lines.push_back({16, "I. Program initial byte ($400H)", registered, ""});
  m.lines.insert(m.lines.end(), {{18, "Q. Quit"}, {19, kMenuRule}});
  m.keys = common_keys("12345678ABCDPRTVZQ");
  if (init_byte_key) m.keys.push_back({'I', MenuAction::DeviceCommand, registered});
  m.redraw_after = std::string(redraw_after);
  p.dos_shell = console::DosShellOptions{};
  p.io_menu = console::box_table_io_menu();
  p.browser = console::box_table_browser();
  p.history = console::low16_history();
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::BuiltTables};
  p.screen_profile = console::box_table_preset();
  p.buffer_tools = console::spaced_key_line_tools("  The Buffer size : 64 K BYTES\n");
  shell::small_mcu_file_screens(p);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Nibble);
  return p;
}

}  // namespace fuse_prom_family
