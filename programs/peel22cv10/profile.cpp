#include "peel_family/family.hpp"
#include "peel/port_profile.hpp"

namespace programs::peel22cv10 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = peel_family::peel_profile("peel22cv10");
  p.port = peel::peel22cv10_port();
  return p;
}

}  // namespace programs::peel22cv10
