#include "psd_family/psd4_family.hpp"
#include "shell/program_profile.hpp"
#include "psd/port_profile.hpp"

namespace programs::psd4xx_periph {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = psd_family::psd4_profile();
  shell::allocation_lines(p, {"140K Bytes"}, 21);
  p.port = psd::psd4_port();
  return p;
}

}  // namespace programs::psd4xx_periph
