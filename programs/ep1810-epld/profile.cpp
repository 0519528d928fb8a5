#include "epld_family/family.hpp"
#include "epld/port_profile.hpp"

namespace programs::ep1810_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1810-epld");
  p.port = epld::port_profile();
  return p;
}

}  // namespace programs::ep1810_epld
