#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::hd4074_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd4074-mcu");
  shell::small_mcu_menu(p.menu);
  shell::allocation_lines(p, {});
  p.screen_profile = console::bios_loop_preset();
  p.buffer_tools = console::computed_k_tools();
  console::small_display(*p.buffer_tools, 500, "--", 4, 10);
  return p;
}

}  // namespace programs::hd4074_mcu
