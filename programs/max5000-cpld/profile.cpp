#include "max5000_family/family.hpp"

namespace programs::max5000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = max5000_family::max5000_profile();
  p.screen_profile = console::direct_video_preset();
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 20;
  return p;
}

}  // namespace programs::max5000_cpld
