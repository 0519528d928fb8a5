#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/file_screens.hpp"

namespace programs::cdp18u42_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::large_mcu_profile("cdp18u42-prom");
  shell::compare_zone_menu(p.menu, "2. Load BIN file to buffer", "124C6D7U");
  shell::allocation_lines(p, {"256 bytes"});
  shell::memory_file_screens(p, 5);
  return p;
}

}  // namespace programs::cdp18u42_prom
