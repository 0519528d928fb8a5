#include "xc7200_family/family.hpp"

namespace programs::xc73108_epld {

std::unique_ptr<Family> family() { return xc7200_family::xc7200_family(xc7200::Program::Xc73108); }

}  // namespace programs::xc73108_epld
