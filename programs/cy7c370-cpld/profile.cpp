#include "cy7c370_family/family.hpp"

namespace programs::cy7c370_cpld {

shell::ProgramProfile profile() { return cy7c370_family::cy7c370_profile(); }

}  // namespace programs::cy7c370_cpld
