#include "epx_family/family.hpp"

namespace programs::epx780_cpld {

std::unique_ptr<Family> family() { return epx_family::epx_family(); }

}  // namespace programs::epx780_cpld
