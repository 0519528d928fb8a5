#include "pld_gang/profile.hpp"

namespace programs::gal16v8_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal16v8-pld");
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::gal16v8_pld
