#include "pml_family/family.hpp"

namespace programs::pml2552_pld {

shell::ProgramProfile profile() { return pml_family::pml_profile("pml2552-pld"); }

}  // namespace programs::pml2552_pld
