#include "pml_family/family.hpp"

namespace programs::pml2852_pld {

shell::ProgramProfile profile() { return pml_family::pml_profile("pml2852-pld"); }

}  // namespace programs::pml2852_pld
