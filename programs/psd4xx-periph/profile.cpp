#include "psd_family/psd4_family.hpp"
#include "shell/program_profile.hpp"

namespace programs::psd4xx_periph {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = psd_family::psd4_profile();
  shell::allocation_lines(p, {"140K Bytes"}, 21);
  return p;
}

}  // namespace programs::psd4xx_periph
