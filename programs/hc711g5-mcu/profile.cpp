#include "shell/program_profile.hpp"
#include "shell/file_screens.hpp"

namespace programs::hc711g5_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::type_select_mcu_profile("hc711g5-mcu");
  shell::allocation_lines(p, {"90K Bytes"});
  shell::zone_mcu_file_screens(p, console::paren_texts());
  p.load_screen->binary = {"Load address (%04lX) : ", 4, "%04X", true};
  return p;
}

}  // namespace programs::hc711g5_mcu
