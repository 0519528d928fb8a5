#include "mach_family/family.hpp"

namespace programs::mach_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach_family::mach_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::mach_cpld
