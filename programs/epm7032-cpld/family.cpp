#include "max7000_family/family.hpp"

namespace programs::epm7032_cpld {

std::unique_ptr<Family> family() { return max7000_family::max7000_family("epm7032-cpld"); }

}  // namespace programs::epm7032_cpld
