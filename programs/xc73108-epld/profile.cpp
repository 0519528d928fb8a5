#include "xc7200_family/family.hpp"

namespace programs::xc73108_epld {

shell::ProgramProfile profile() { return xc7200_family::xc7200_profile(xc7200::Program::Xc73108); }

}  // namespace programs::xc73108_epld
