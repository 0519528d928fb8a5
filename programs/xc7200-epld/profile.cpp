#include "xc7200_family/family.hpp"

namespace programs::xc7200_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc7200_family::xc7200_profile(xc7200::Program::Xc7200);
  p.history = console::low16_history();
  p.buffer_plan = shell::fixed_plan(65536, 65536);
  return p;
}

}  // namespace programs::xc7200_epld
