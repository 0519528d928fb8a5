#include "epld_family/family.hpp"

namespace programs::ep1210_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1210-epld");
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}}));
  return p;
}

}  // namespace programs::ep1210_epld
