#include "pld_gang/profile.hpp"
#include "shell/banner.hpp"

namespace programs::gal20v8_pld {

// The frame of gal16v8-pld with the GAL20V8 adaptor.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal20v8-pld");
  p.screen.banner = shell::banner_for(p.name).value_or(shell::fixed_banner("ADAPTOR: -GAL20V8  V3.37\n"));
  p.checksum = shell::v8_fuse_characters(40);
  return p;
}

}  // namespace programs::gal20v8_pld
