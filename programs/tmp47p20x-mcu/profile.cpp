#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::tmp47p20x_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("tmp47p20x-mcu");
  small_mcu_menu(p.menu);
  p.menu.lines.push_back({16, "S. Security"});
  p.menu.keys.push_back({'S', MenuAction::Security, {}});
  shell::allocation_lines(p, {});
  p.screen_profile = console::bios_loop_preset();
  p.buffer_tools = console::computed_k_tools();
  console::small_display(*p.buffer_tools, 500, "--", 4, 10);
  return p;
}

}  // namespace programs::tmp47p20x_mcu
