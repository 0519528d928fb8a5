#include "pz_family/family.hpp"
#include "pz/port_profile.hpp"

namespace programs::pz5032_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pz_family::pz_profile();
  p.port = pz::port_profile();
  return p;
}

}  // namespace programs::pz5032_cpld
