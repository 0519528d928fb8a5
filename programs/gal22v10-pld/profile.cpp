#include "pld_gang/profile.hpp"

namespace programs::gal22v10_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal22v10-pld");
  p.jedec = console::jedec::character_jedec(25600);
  return p;
}

}  // namespace programs::gal22v10_pld
