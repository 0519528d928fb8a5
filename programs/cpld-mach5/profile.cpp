#include "mach5_family/family.hpp"

namespace programs::cpld_mach5 {

shell::ProgramProfile profile() { return mach5_family::mach5_profile(); }

}  // namespace programs::cpld_mach5
