#include "cy7c361_family/family.hpp"

namespace programs::cy7c361_pld {

shell::ProgramProfile profile() { return cy7c361_family::cy7c361_profile(); }

}  // namespace programs::cy7c361_pld
