#include "pml_family/family.hpp"

namespace programs::pml2852_pld {

std::unique_ptr<Family> family() { return pml_family::pml_family("pml2852-pld"); }

}  // namespace programs::pml2852_pld
