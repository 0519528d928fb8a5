#include "atf22v10_family/family.hpp"

namespace programs::atf22v10_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf22v10_family::atf22v10_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  return p;
}

}  // namespace programs::atf22v10_pld
