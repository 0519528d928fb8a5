#include "epld_family/family.hpp"

namespace programs::ep1210_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1210-epld");
  p.save_screen->error = "Disk Error !";
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::ep1210_epld
