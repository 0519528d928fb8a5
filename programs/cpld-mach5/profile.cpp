#include "mach5_family/family.hpp"

namespace programs::cpld_mach5 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach5_family::mach5_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::cpld_mach5
