#include "fuselink_family/family.hpp"
#include "plhs473/port_profile.hpp"

namespace programs::plhs473_pla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = fuselink_family::fpla_profile("plhs473-pla");
  p.fuse_menu = console::fuse::term_and_polarity_menu;
  p.dos_shell = console::no_command_dos_shell("Type EXIT to return to Programmer menu.");
  p.fuse_grid = console::fuse::link_grid();
  p.port = plhs473::port_profile();
  return p;
}

}  // namespace programs::plhs473_pla
