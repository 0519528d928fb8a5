#include "pld_gang/profile.hpp"

namespace programs::gal22v10_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal22v10-pld");
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}, {3}}));
  return p;
}

}  // namespace programs::gal22v10_pld
