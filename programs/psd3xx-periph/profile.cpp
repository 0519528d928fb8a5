#include "psd_family/psd3_family.hpp"
#include "shell/program_profile.hpp"

namespace programs::psd3xx_periph {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = psd_family::psd3_profile();
  shell::allocation_lines(p, {"129K Bytes"}, 21);
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 129 K BYTES\n", 500, 5, 0);
  return p;
}

}  // namespace programs::psd3xx_periph
