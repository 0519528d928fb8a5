#include "pz_family/family.hpp"

namespace programs::pz5032_cpld {

shell::ProgramProfile profile() { return pz_family::pz_profile(); }

}  // namespace programs::pz5032_cpld
