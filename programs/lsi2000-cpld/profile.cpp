#include "lsi_family/family.hpp"

namespace programs::lsi2000_cpld {

shell::ProgramProfile profile() { return lsi_family::lsi_profile("lsi2000-cpld"); }

}  // namespace programs::lsi2000_cpld
