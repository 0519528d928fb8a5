#include "cy7c27x_family/family.hpp"
#include "shell/program_profile.hpp"
#include "cy7c27x/port_profile.hpp"

namespace programs::cy7c27x_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c27x_family::profile();
  shell::allocation_lines(p, {"64K Bytes"});
  p.port = cy7c27x::port_profile();
  return p;
}

}  // namespace programs::cy7c27x_prom
