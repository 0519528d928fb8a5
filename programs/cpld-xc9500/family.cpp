#include "xc9500_family/family.hpp"

namespace programs::cpld_xc9500 {

std::unique_ptr<Family> family() { return xc9500_family::xc9500_family(); }

}  // namespace programs::cpld_xc9500
