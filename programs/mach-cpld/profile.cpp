#include "mach_family/family.hpp"

namespace programs::mach_cpld {

shell::ProgramProfile profile() { return mach_family::mach_profile(); }

}  // namespace programs::mach_cpld
