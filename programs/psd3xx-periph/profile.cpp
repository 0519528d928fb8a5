#include "psd_family/psd3_family.hpp"
#include "shell/program_profile.hpp"
#include "psd/port_profile.hpp"

namespace programs::psd3xx_periph {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = psd_family::psd3_profile();
  shell::allocation_lines(p, {"129K Bytes"}, 21);
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("    --- Programmer exists ---    ");
  p.browser = console::scan_code_tab_browser("Command:Tab Esc Enter ");
  p.history = console::short_header_history(5, console::kNewlineIndentedClosing);
  p.port = psd::psd3_port();
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 129 K BYTES\n", 500, 5, 0);
  return p;
}

}  // namespace programs::psd3xx_periph
