#include "pld_gang/profile.hpp"
#include "gal22v10/port_profile.hpp"

namespace programs::gal22v10_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal22v10-pld");
  p.port = gal22v10::port_profile();
  return p;
}

}  // namespace programs::gal22v10_pld
