#include "cy7c330_family/family.hpp"

namespace programs::cy7c330_pld {

std::unique_ptr<Family> family() { return cy7c330_family::cy7c330_family(); }

}  // namespace programs::cy7c330_pld
