#include "mach5_family/family.hpp"

namespace programs::cpld_mach5 {

std::unique_ptr<Family> family() { return mach5_family::mach5_family(); }

}  // namespace programs::cpld_mach5
