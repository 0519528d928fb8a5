#include "lsi_family/family.hpp"

namespace programs::lsi3000_cpld {

shell::ProgramProfile profile() { return lsi_family::lsi_profile("lsi3000-cpld"); }

}  // namespace programs::lsi3000_cpld
