#include "psd_family/psd3_family.hpp"
#include "shell/program_profile.hpp"
#include "psd/port_profile.hpp"

namespace programs::psd3xx_periph {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = psd_family::psd3_profile();
  shell::allocation_lines(p, {"129K Bytes"}, 21);
  p.port = psd::psd3_port();
  return p;
}

}  // namespace programs::psd3xx_periph
