#include "cy7c361_family/family.hpp"

namespace programs::cy7c361_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c361_family::cy7c361_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::cy7c361_pld
