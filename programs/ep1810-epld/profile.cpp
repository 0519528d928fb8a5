#include "epld_family/family.hpp"

namespace programs::ep1810_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1810-epld");
  p.save_screen->error = "Disk Error !";
  p.jedec = console::jedec::character_jedec(43008);
  return p;
}

}  // namespace programs::ep1810_epld
