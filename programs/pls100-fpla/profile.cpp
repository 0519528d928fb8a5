#include "fuselink_family/family.hpp"
#include "pls100/port_profile.hpp"

namespace programs::pls100_fpla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = fuselink_family::fpla_profile("pls100-fpla");
  p.fuse_menu = console::fuse::term_and_polarity_menu;
  p.dos_shell = console::no_command_dos_shell();
  p.fuse_grid = console::fuse::link_grid("Symble :  n=no fuse,     0=intact,     1=blow");
  p.port = pls100::port_profile();
  return p;
}

}  // namespace programs::pls100_fpla
