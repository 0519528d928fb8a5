#include "plsi_family/family.hpp"

namespace programs::plsi_cpld {

shell::ProgramProfile profile() { return plsi_family::plsi_profile(); }

}  // namespace programs::plsi_cpld
