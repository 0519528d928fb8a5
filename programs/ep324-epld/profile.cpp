#include "epld_family/family.hpp"

namespace programs::ep324_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep324-epld");
  p.jedec = console::jedec::character_jedec(51200);
  return p;
}

}  // namespace programs::ep324_epld
