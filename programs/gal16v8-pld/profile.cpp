#include "pld_gang/profile.hpp"

namespace programs::gal16v8_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal16v8-pld");
  p.checksum = shell::v8_fuse_characters(32);
  return p;
}

}  // namespace programs::gal16v8_pld
