#include "epld_family/family.hpp"

namespace programs::ep1810_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1810-epld");
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::ep1810_epld
