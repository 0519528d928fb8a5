#include "mach_family/family.hpp"
#include "mach/port_profile.hpp"

namespace programs::mach_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach_family::mach_profile();
  p.port = mach::port_profile();
  return p;
}

}  // namespace programs::mach_cpld
