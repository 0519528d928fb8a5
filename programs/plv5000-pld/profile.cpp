#include "atv_family/family.hpp"
#include "shell/program_profile.hpp"
#include "atv/port_profile.hpp"

namespace programs::plv5000_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atv_family::plv5000_profile();
  shell::allocation_lines(p, {"40K bytes"}, 20);
  p.dos_shell = console::DosShellOptions{.redetect_after_child = true, .command = console::CommandRun::None};
  p.port = atv::plv5000_port();
  return p;
}

}  // namespace programs::plv5000_pld
