#include "epld_family/family.hpp"

namespace programs::ep1210_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1210-epld");
  return p;
}

}  // namespace programs::ep1210_epld
