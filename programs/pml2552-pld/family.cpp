#include "pml_family/family.hpp"

namespace programs::pml2552_pld {

std::unique_ptr<Family> family() { return pml_family::pml_family("pml2552-pld"); }

}  // namespace programs::pml2552_pld
