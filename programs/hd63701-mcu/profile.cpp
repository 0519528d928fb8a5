#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "hd63701/port_profile.hpp"
#include "shell/file_screens.hpp"

namespace programs::hd63701_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd63701-mcu");
  shell::small_mcu_menu(p.menu);
  p.menu.redraw_after = "14C6D72";
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::DosShellOptions{};
  p.io_menu = console::box_table_io_menu();
  p.browser = console::box_table_browser();
  p.history = console::low16_history();
  p.port = hd63701::port_profile();
  p.settings = shell::per_maker_option_layout();
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::BuiltTables};
  p.screen_profile = console::box_table_preset();
  p.buffer_tools = console::spaced_key_line_tools("  The Buffer size : 64 K BYTES\n");
  shell::small_mcu_file_screens(p);
  return p;
}

}  // namespace programs::hd63701_mcu
