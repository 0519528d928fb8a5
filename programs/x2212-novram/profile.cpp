#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::x2212_novram {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::large_mcu_profile("x2212-novram");
  shell::compare_zone_menu(p.menu, "2. Load BIN or HEX file to buffer", "124C6D7U");
  shell::allocation_lines(p, {"64K bytes"});
  p.zone_panel = shell::panel_p();
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::x2212_novram
