#include "pld_gang/profile.hpp"
#include "gal16v8/port_profile.hpp"

namespace programs::gal16v8_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal16v8-pld");
  p.fuse_menu = pld_gang::gal_v8_fuse_menu;
  p.port = gal16v8::gal16v8_port();
  return p;
}

}  // namespace programs::gal16v8_pld
