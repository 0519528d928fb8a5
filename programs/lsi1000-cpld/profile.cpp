#include "lsi_family/family.hpp"

namespace programs::lsi1000_cpld {

shell::ProgramProfile profile() { return lsi_family::lsi_profile("lsi1000-cpld"); }

}  // namespace programs::lsi1000_cpld
