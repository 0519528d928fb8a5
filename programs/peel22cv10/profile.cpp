#include "peel_family/family.hpp"

namespace programs::peel22cv10 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = peel_family::peel_profile("peel22cv10");
  p.screen_profile->cursor = console::CursorForm::BiosShape;
  return p;
}

}  // namespace programs::peel22cv10
