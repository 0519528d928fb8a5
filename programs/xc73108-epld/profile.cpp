#include "xc7200_family/family.hpp"
#include "shell/program_profile.hpp"

namespace programs::xc73108_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc7200_family::xc7200_profile(xc7200::Program::Xc73108);
  shell::allocation_lines(p, {"128K Bytes"}, 19);
  p.history = console::short_header_history(5, console::kIndentedClosing);
  p.buffer_plan = shell::fixed_plan(131072);
  p.buffer_tools->display.line.address_digits = 5;
  return p;
}

}  // namespace programs::xc73108_epld
