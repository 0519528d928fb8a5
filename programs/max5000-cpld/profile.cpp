#include "max5000_family/family.hpp"
#include "max5000/port_profile.hpp"

namespace programs::max5000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = max5000_family::max5000_profile();
  p.dos_shell = console::direct_video_dos_shell();
  p.io_menu = console::direct_video_io_menu();
  p.browser = console::head_at_8_browser();
  p.history = console::HistoryScreenForm{};
  p.port = max5000::port_profile();
  p.screen_profile = console::direct_video_preset();
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 20;
  return p;
}

}  // namespace programs::max5000_cpld
