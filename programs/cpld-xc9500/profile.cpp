#include "xc9500_family/family.hpp"

namespace programs::cpld_xc9500 {

shell::ProgramProfile profile() { return xc9500_family::xc9500_profile(); }

}  // namespace programs::cpld_xc9500
