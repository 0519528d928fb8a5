#include "atf1500_family/family.hpp"

namespace programs::atf1500_cpld {

shell::ProgramProfile profile() { return atf1500_family::atf1500_profile(); }

}  // namespace programs::atf1500_cpld
