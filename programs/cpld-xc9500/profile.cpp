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
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_ms = 63;
  p.screen_profile->errbeep_pause_after_third = true;
  p.screen_profile->hex_reversed = true;
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 128K BYTES\n", 1000, 4, 0);
  p.buffer_tools->prompt.binary_line = "B start,end,BinBufARY data <RETURN> : BinBufARY SEARCH MAX.  7 BYTEs\n";
  p.buffer_tools->editor.key_line = "[ESC]: back to command prompt, [Ctrl X]: Toggle between BinBufARY and ASCII";
  p.buffer_tools->editor.lf_leaves = true;
  return p;
}

}  // namespace programs::cpld_xc9500
