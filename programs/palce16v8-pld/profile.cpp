#include "pld_gang/profile.hpp"

namespace programs::palce16v8_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("palce16v8-pld");
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::palce16v8_pld
