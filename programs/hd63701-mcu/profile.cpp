#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::hd63701_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd63701-mcu");
  shell::small_mcu_menu(p.menu);
  p.menu.redraw_after = "14C6D72";
  shell::allocation_lines(p, {"64K Bytes"});
  p.screen_profile = console::box_table_preset();
  p.buffer_tools = console::spaced_key_line_tools("  The Buffer size : 64 K BYTES\n");
  return p;
}

}  // namespace programs::hd63701_mcu
