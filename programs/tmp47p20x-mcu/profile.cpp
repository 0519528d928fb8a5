#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/file_screens.hpp"

namespace programs::tmp47p20x_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("tmp47p20x-mcu");
  small_mcu_menu(p.menu);
  p.menu.lines.push_back({16, "S. Security"});
  p.menu.keys.push_back({'S', MenuAction::Security, {}});
  shell::allocation_lines(p, {});
  shell::plain_file_screens(p, console::plain_texts("%04hX", 4));
  return p;
}

}  // namespace programs::tmp47p20x_mcu
