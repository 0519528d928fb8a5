#include "atv_family/family.hpp"
#include "shell/program_profile.hpp"
#include "atv/port_profile.hpp"

namespace programs::plv2500_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atv_family::plv2500_profile();
  shell::allocation_lines(p, {"70K bytes"}, 20);
  p.dos_shell = console::DosShellOptions{
      .key_after_any_failure = true,
      .redetect_after_child = true,
      .command = console::CommandRun::None};
  p.port = atv::plv2500_port();
  return p;
}

}  // namespace programs::plv2500_pld
