#include "cy7c370_family/family.hpp"

namespace programs::cy7c370_cpld {

std::unique_ptr<Family> family() { return cy7c370_family::cy7c370_family(); }

}  // namespace programs::cy7c370_cpld
