#include "cy7c330_family/family.hpp"

namespace programs::cy7c330_pld {

shell::ProgramProfile profile() { return cy7c330_family::cy7c330_profile(); }

}  // namespace programs::cy7c330_pld
