#include "shell/program_profile.hpp"

namespace programs::hc705l_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::type_select_mcu_profile("hc705l-mcu");
  shell::allocation_lines(p, {"128K Bytes"});
  return p;
}

}  // namespace programs::hc705l_mcu
