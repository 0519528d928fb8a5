#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cdp18u42_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::large_mcu_profile("cdp18u42-prom");
  shell::compare_zone_menu(p.menu, "2. Load BIN file to buffer", "124C6D7U");
  shell::allocation_lines(p, {"256 bytes"});
  p.zone_panel = shell::panel_p();
  p.zone_editor = shell::below_buffer_zone_editor(6);
  return p;
}

}  // namespace programs::cdp18u42_prom
