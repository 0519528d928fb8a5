#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"

namespace programs::cdp18u42_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::large_mcu_profile("cdp18u42-prom");
  shell::compare_zone_menu(p.menu, "2. Load BIN file to buffer", "124C6D7U");
  shell::allocation_lines(p, {"256 bytes"});
  p.screen_profile = console::direct_video_preset();
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 50;
  return p;
}

}  // namespace programs::cdp18u42_prom
