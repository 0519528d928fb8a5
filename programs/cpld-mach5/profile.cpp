#include "mach5_family/family.hpp"
#include "mach5/port_profile.hpp"

namespace programs::cpld_mach5 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach5_family::mach5_profile();
  p.port = mach5::port_profile();
  return p;
}

}  // namespace programs::cpld_mach5
