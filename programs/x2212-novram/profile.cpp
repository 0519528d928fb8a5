#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"

namespace programs::x2212_novram {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::large_mcu_profile("x2212-novram");
  shell::compare_zone_menu(p.menu, "2. Load BIN or HEX file to buffer", "124C6D7U");
  shell::allocation_lines(p, {"64K bytes"});
  p.screen_profile = console::direct_video_preset();
  p.screen_profile->getkey = console::GetkeyForm::DropExtended;
  p.screen_profile->testkey = console::TestkeyForm::Bios;
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 50;
  return p;
}

}  // namespace programs::x2212_novram
