#include "xc9500_family/family.hpp"
#include "xc9500/port_profile.hpp"

namespace programs::cpld_xc9500 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc9500_family::xc9500_profile();
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.browser = console::tail_header_browser();
  p.history = console::low16_history();
  p.port = xc9500::port_profile();
  return p;
}

}  // namespace programs::cpld_xc9500
