#include "shell/program_profile.hpp"
#include "shell/file_screens.hpp"

namespace programs::hc705l_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::type_select_mcu_profile("hc705l-mcu");
  shell::allocation_lines(p, {"128K Bytes"});
  shell::zone_mcu_file_screens(p, console::paren_texts());
  return p;
}

}  // namespace programs::hc705l_mcu
