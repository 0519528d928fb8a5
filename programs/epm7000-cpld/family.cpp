#include "max7000_family/family.hpp"

namespace programs::epm7000_cpld {

std::unique_ptr<Family> family() { return max7000_family::max7000_family("epm7000-cpld"); }

}  // namespace programs::epm7000_cpld
