#include "pml_family/family.hpp"
#include "programs/family_frame.hpp"

namespace programs::pml2852_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pml_family::pml_profile("pml2852-pld");
  return p;
}

}  // namespace programs::pml2852_pld
