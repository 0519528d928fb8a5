#include "eps464_family/family.hpp"

namespace programs::eps464_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eps464_family::eps464_profile();
  p.screen_profile = console::direct_video_preset();
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 20;
  return p;
}

}  // namespace programs::eps464_pld
