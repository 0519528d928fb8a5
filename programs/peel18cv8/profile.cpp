#include "peel_family/family.hpp"
#include "peel/port_profile.hpp"

namespace programs::peel18cv8 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = peel_family::peel_profile("peel18cv8");
  p.port = peel::peel18cv8_port();
  return p;
}

}  // namespace programs::peel18cv8
