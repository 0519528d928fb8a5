#include "eps464_family/family.hpp"
#include "eps464/port_profile.hpp"

namespace programs::eps464_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eps464_family::eps464_profile();
  p.dos_shell = console::direct_video_dos_shell();
  p.io_menu = console::direct_video_io_menu();
  p.browser = console::head_at_8_browser();
  p.history = console::HistoryScreenForm{};
  p.port = eps464::port_profile();
  return p;
}

}  // namespace programs::eps464_pld
