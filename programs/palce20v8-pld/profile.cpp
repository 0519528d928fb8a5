#include "pld_gang/profile.hpp"

namespace programs::palce20v8_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("palce20v8-pld");
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::palce20v8_pld
