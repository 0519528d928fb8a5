#include "epx_family/family.hpp"

namespace programs::epx780_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epx_family::epx_profile();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_after_third = true;
  return p;
}

}  // namespace programs::epx780_cpld
