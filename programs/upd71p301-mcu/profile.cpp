#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/file_screens.hpp"

namespace programs::upd71p301_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("upd71p301-mcu");
  shell::small_mcu_menu(p.menu);
  shell::allocation_lines(p, {});
  shell::plain_file_screens(p, console::plain_texts("%04hX", 4));
  return p;
}

}  // namespace programs::upd71p301_mcu
