#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/file_screens.hpp"

namespace programs::x2212_novram {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::large_mcu_profile("x2212-novram");
  shell::compare_zone_menu(p.menu, "2. Load BIN or HEX file to buffer", "124C6D7U");
  shell::allocation_lines(p, {"64K bytes"});
  shell::memory_file_screens(p, 5);
  p.load_screen->result_format = "%06lX";
  return p;
}

}  // namespace programs::x2212_novram
