#include "cy7c361_family/family.hpp"

namespace programs::cy7c361_pld {

std::unique_ptr<Family> family() { return cy7c361_family::cy7c361_family(); }

}  // namespace programs::cy7c361_pld
