#include "cy7c370_family/family.hpp"

namespace programs::cy7c370_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c370_family::cy7c370_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::cy7c370_cpld
