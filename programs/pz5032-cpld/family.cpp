#include "pz_family/family.hpp"

namespace programs::pz5032_cpld {

std::unique_ptr<Family> family() { return pz_family::pz_family(); }

}  // namespace programs::pz5032_cpld
