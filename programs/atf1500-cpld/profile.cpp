#include "atf1500_family/family.hpp"

namespace programs::atf1500_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf1500_family::atf1500_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::atf1500_cpld
