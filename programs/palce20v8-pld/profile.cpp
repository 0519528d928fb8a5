#include "pld_gang/profile.hpp"

namespace programs::palce20v8_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("palce20v8-pld");
  p.checksum = shell::v8_fuse_characters(40);
  return p;
}

}  // namespace programs::palce20v8_pld
