#include "max7000_family/family.hpp"

namespace programs::epm7032_cpld {

shell::ProgramProfile profile() { return max7000_family::max7000_profile("epm7032-cpld"); }

}  // namespace programs::epm7032_cpld
