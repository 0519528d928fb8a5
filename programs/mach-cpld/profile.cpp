#include "mach_family/family.hpp"

namespace programs::mach_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach_family::mach_profile();
  return p;
}

}  // namespace programs::mach_cpld
