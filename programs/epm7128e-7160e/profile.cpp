#include "max7000e_family/family.hpp"
#include "shell/program_profile.hpp"

namespace programs::epm7128e_7160e {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = max7000e_family::max7000e_profile("epm7128e-7160e");
  shell::allocation_lines(p, {"32K Bytes"});
  return p;
}

}  // namespace programs::epm7128e_7160e
