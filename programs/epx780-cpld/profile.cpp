#include "epx_family/family.hpp"

namespace programs::epx780_cpld {

shell::ProgramProfile profile() { return epx_family::epx_profile(); }

}  // namespace programs::epx780_cpld
