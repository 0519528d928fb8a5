#include "peel_family/family.hpp"

namespace programs::peel18cv8 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = peel_family::peel_profile("peel18cv8");
  return p;
}

}  // namespace programs::peel18cv8
