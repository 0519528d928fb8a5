#include "epld_family/family.hpp"

namespace programs::ep324_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep324-epld");
  return p;
}

}  // namespace programs::ep324_epld
