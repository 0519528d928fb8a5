#include "mach_family/family.hpp"

namespace programs::mach_cpld {

std::unique_ptr<Family> family() { return mach_family::mach_family(); }

}  // namespace programs::mach_cpld
