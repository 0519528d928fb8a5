#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/file_screens.hpp"

namespace programs::hd63701_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd63701-mcu");
  shell::small_mcu_menu(p.menu);
  p.menu.redraw_after = "14C6D72";
  shell::allocation_lines(p, {"64K Bytes"});
  shell::small_mcu_file_screens(p);
  return p;
}

}  // namespace programs::hd63701_mcu
