#include "max7000e_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/program_profile.hpp"

namespace programs::epm7192e_7256e {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = max7000e_family::max7000e_profile("epm7192e-7256e");
  shell::allocation_lines(p, {"32K Bytes"});
  return p;
}

}  // namespace programs::epm7192e_7256e
