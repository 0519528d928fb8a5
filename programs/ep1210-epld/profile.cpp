#include "epld_family/family.hpp"
#include "epld/port_profile.hpp"

namespace programs::ep1210_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1210-epld");
  p.port = epld::ep1210_port();
  return p;
}

}  // namespace programs::ep1210_epld
